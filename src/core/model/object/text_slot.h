#pragma once

#include <QString>

#include <functional>

// The texts that an object holds, one by one, so that searching, replacing and translating
// name the same texts in the same order.

namespace quimbel {

/// What a text is for, which decides who may change it.
enum class TextRole {
    shown,     ///< Drawn on the folio: fields, free texts, lines, marks.
    reference, ///< Names something outside: a maker's reference, a file, an address.
    note,      ///< Kept with the object and never drawn: a designator, a comment.
};

/// One text of an object.
struct TextSlot {
    QString& text;
    QString name; ///< For the journal: "Champ 3", "ligne2", empty where the kind says it all.
    TextRole role = TextRole::shown;
};

using TextSlotVisitor = std::function<void(const TextSlot&)>;

struct TReplaceFlags {
    bool all = true; ///< Else only the first occurrence in each text.
    bool ignoreCase = true;
};

/// Replaces `oldText` in `text` by `newText`; whether it did.
bool replaceText(QString& text, const QString& oldText, const QString& newText,
                 TReplaceFlags flags);

} // namespace quimbel
