/*
 * Sends four kinds of exception through attempt and counts the signals the shared notifier emits
 * for them. Whatever is thrown, attempt must return false and failed must fire once; faulted must
 * fire too for std::logic_error and what derives from it, such as std::out_of_range.
 */
#include "core/widgets/application/failure.h"

#include "core/foundation/error.h"
#include "support/widgets/modals.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quimbel {
namespace {

using namespace test;

struct Thrown {
    const char* what;
    std::function<void()> action;
    bool fault;
};

TEST(Failure, EveryExceptionIsShownAndOnlyAFaultOfTheLogicIsToldApart)
{
    const Thrown cases[] = {
        {"a file that cannot be read", [] { throw Error("Fichier illisible"); }, false},
        {"the machine", [] { throw std::runtime_error("Disque plein"); }, false},
        {"a broken rule of the program", [] { throw std::logic_error("Règle rompue"); }, true},
        {"an index out of range", [] { throw std::out_of_range("Hors limites"); }, true},
    };
    for (const Thrown& thrown : cases) {
        SCOPED_TRACE(thrown.what);
        int failed = 0;
        int faulted = 0;
        const auto counting = [](int& count) { return [&count](const QString&) { ++count; }; };
        const auto onFailed =
            QObject::connect(&failureNotifier(), &FailureNotifier::failed, counting(failed));
        const auto onFaulted =
            QObject::connect(&failureNotifier(), &FailureNotifier::faulted, counting(faulted));
        // Queued before attempt runs, because the message comes up inside that call.
        expectMessage({});
        EXPECT_FALSE(attempt(thrown.action));
        // Both slots refer to counters that die with this pass while the notifier lives on, so
        // they are cut before the next throw.
        QObject::disconnect(onFailed);
        QObject::disconnect(onFaulted);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(faulted, thrown.fault ? 1 : 0);
    }
}

} // namespace
} // namespace quimbel
