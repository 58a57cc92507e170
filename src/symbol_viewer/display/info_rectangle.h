#pragma once

#include <QFrame>

class QLabel;

namespace quimbel {
class TSymbole;
}

namespace quimbel::ombrix {

/// The symbol's eight fields, one numbered line for each that is not empty.
class InfoRectangle : public QFrame {
public:
    explicit InfoRectangle(QWidget* parent = nullptr);

    void fill(const TSymbole& symbol);
    void clear();

private:
    std::vector<QLabel*> fields_;
};

} // namespace quimbel::ombrix
