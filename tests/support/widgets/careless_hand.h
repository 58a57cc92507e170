#pragma once

#include <QMetaObject>
#include <QWidget>

#include <cstddef>
#include <random>

namespace quimbel::test {

/// The random choices of a careless user, from a seed that replays them.
class CarelessHand {
public:
    /// Each run takes a new seed unless QUIMBEL_SEED gives one. A fault of the program's logic
    /// that an action reports fails the run, though the hand answers its message like any other.
    CarelessHand();
    ~CarelessHand();
    CarelessHand(const CarelessHand&) = delete;
    CarelessHand& operator=(const CarelessHand&) = delete;

    unsigned seed() const { return seed_; }

    int below(int count) { return int(random_() % unsigned(count)); }
    template <typename T, std::size_t Count>
    T anyOf(const T (&choices)[Count])
    {
        return choices[below(int(Count))];
    }

    /// Picks any item of a menu, and mostly the first button of a dialog's foot; a file dialog
    /// is left for the test's own answer.
    void answer(QWidget& modal);

private:
    unsigned seed_;
    std::mt19937 random_;
    QMetaObject::Connection faults_;
};

/// How many actions a careless run takes: `least`, or more when QUIMBEL_ACTIONS asks.
int carelessActions(int least);

} // namespace quimbel::test
