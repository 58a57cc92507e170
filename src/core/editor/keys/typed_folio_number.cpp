/*
 * Typing "12" asks for folio 11, counted from 0, once 400 ms have passed since the first digit;
 * later digits do not restart the timer.
 */
#include "core/editor/keys/typed_folio_number.h"

#include "core/editor/host/editor_host.h"

namespace quimbel {

namespace {
constexpr std::chrono::milliseconds typingTime{400};
constexpr int mostDigits = 3;
} // namespace

TChgtFolio::TChgtFolio(EditorHost& host)
{
    timer_.setSingleShot(true);
    timer_.callOnTimeout(
        [this, &host] { host.ChangerFolio(std::exchange(digits_, {}).toInt() - 1); });
}

void TChgtFolio::add(QChar digit)
{
    if (digits_.isEmpty())
        timer_.start(typingTime);
    // A fourth digit replaces the third: "123" and 4 give "124".
    digits_ = digits_.left(mostDigits - 1) + digit;
}

} // namespace quimbel
