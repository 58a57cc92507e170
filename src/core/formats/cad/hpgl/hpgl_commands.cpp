/*
 * Splits the bytes of a plot into two-letter instructions and hands each to a callback as soon as
 * it is read. One position moves forward through the bytes: a search stops at the next two
 * letters, and the name then decides whether text, a new label terminator or numbers follow. The
 * terminator is the only state carried from one instruction to later ones.
 */
#include "core/formats/cad/hpgl/hpgl_commands.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace quimbel::cad {
namespace {

constexpr char endOfText = '\x03';
constexpr char escape = '\x1b';

bool isLetter(char c)
{
    // The character functions are undefined for negative values, which a plain char can hold for
    // bytes above 127.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool startsNumber(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '+' || c == '.';
}

class CommandReader {
public:
    explicit CommandReader(const QByteArray& bytes)
        : at_(bytes.constData()), end_(bytes.constData() + bytes.size())
    {
    }

    void run(const std::function<void(const HpglCommand&)>& use)
    {
        while (skipToMnemonic()) {
            HpglCommand command;
            command.name[0] = char(std::toupper(static_cast<unsigned char>(*at_++)));
            command.name[1] = char(std::toupper(static_cast<unsigned char>(*at_++)));
            if (command.is("LB"))
                command.label = readUntil(terminator_);
            else if (command.is("PE"))
                command.label = readUntil(';');
            else if (command.is("DT"))
                readTerminator();
            else
                readNumbers(command.numbers);
            // The command lives for this pass only, so a callback that wants to keep it must copy
            // it.
            use(command);
        }
    }

private:
    /// A printer language around the plot announces itself with an escape, which ends at its
    /// first capital letter or at the next escape.
    void skipEscape()
    {
        // In an escape followed by "%0BIN;", the B ends the escape and IN is the next name.
        // Another escape is left in place for skipToMnemonic.
        ++at_;
        while (at_ < end_ && *at_ != escape && !(std::isupper(static_cast<unsigned char>(*at_))))
            ++at_;
        if (at_ < end_ && *at_ != escape)
            ++at_;
    }

    bool skipToMnemonic()
    {
        while (at_ < end_) {
            if (*at_ == escape)
                skipEscape();
            else if (isLetter(*at_) && at_ + 1 < end_ && isLetter(at_[1]))
                return true;
            else
                ++at_;
        }
        return false;
    }

    // The terminator is consumed but left out of the result. Without one, the text takes all the
    // remaining bytes.
    QByteArray readUntil(char end)
    {
        const char* start = at_;
        while (at_ < end_ && *at_ != end)
            ++at_;
        QByteArray label(start, at_ - start);
        if (at_ < end_)
            ++at_;
        return label;
    }

    void readTerminator()
    {
        // "DT;" puts back the end of text; "DT@" or "DT@,1;" choose another character.
        if (at_ < end_ && *at_ != ';')
            terminator_ = *at_++;
        else
            terminator_ = endOfText;
        // Passes over a mode such as ",1" but stops at a letter, so an instruction that follows
        // without a semicolon is still found.
        while (at_ < end_ && *at_ != ';' && !isLetter(*at_))
            ++at_;
    }

    void readNumbers(std::vector<double>& numbers)
    {
        // A letter ends the list without being consumed: "PU10,20PD" gives 10 and 20 and leaves PD
        // for the next search.
        while (at_ < end_) {
            const char c = *at_;
            if (c == ';' || isLetter(c) || c == escape)
                return;
            if (!startsNumber(c)) {
                ++at_;
                continue;
            }
            // std::from_chars accepts a minus sign but no plus sign.
            if (*at_ == '+')
                ++at_;
            double value = 0;
            const auto [next, fault] = std::from_chars(at_, end_, value);
            if (fault != std::errc() || !std::isfinite(value)) {
                // Steps past one character so that reading always moves on. Numbers read before
                // the bad one are kept, and skipToMnemonic passes over the rest of the list.
                ++at_;
                return;
            }
            numbers.push_back(value);
            at_ = next;
        }
    }

    // Both pointers borrow the caller's bytes, which must stay unchanged while run is working.
    const char* at_;
    const char* end_;
    char terminator_ = endOfText;
};

} // namespace

void forEachHpglCommand(const QByteArray& bytes, const std::function<void(const HpglCommand&)>& use)
{
    CommandReader(bytes).run(use);
}

} // namespace quimbel::cad
