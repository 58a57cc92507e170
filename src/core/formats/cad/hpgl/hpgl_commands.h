#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

namespace quimbel::cad {

/// One instruction of a plot: its two-letter name in capitals and its parameters.
struct HpglCommand {
    char name[2] = {};
    std::vector<double> numbers; ///< Only the finite ones; a bad number ends the list.
    QByteArray label; ///< The text of LB, or the characters of PE, without its terminator.

    bool is(const char (&mnemonic)[3]) const
    {
        return name[0] == mnemonic[0] && name[1] == mnemonic[1];
    }
};

/// Reads the instructions in order. Blanks, separators and printer escapes between them are
/// skipped; DT changes the end of the labels that follow it, and PE's characters run to the next
/// semicolon.
void forEachHpglCommand(const QByteArray& bytes,
                        const std::function<void(const HpglCommand&)>& use);

} // namespace quimbel::cad
