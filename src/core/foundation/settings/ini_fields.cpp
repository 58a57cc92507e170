/*
 * Carries single values between the fields of a settings record and an ini file, with one overload
 * for each type of field, so that one keys() function can serve both directions. The reader hands
 * the field's present value to the file as the fallback, which is how defaults survive. Both
 * classes use the section named last, so section() comes before the keys.
 */
#include "core/foundation/settings/ini_fields.h"

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/style/font.h"

namespace quimbel {

void IniReader::operator()(const QString& key, QString& value) const
{
    value = file_.ReadString(section_, key, value);
}

void IniReader::operator()(const QString& key, bool& value) const
{
    value = file_.ReadBool(section_, key, value);
}

// With bounds of 1 to 65535, a stored 70000 is dropped and the field keeps its value.
void IniReader::operator()(const QString& key, int& value, Bounds bounds) const
{
    if (const int stored = file_.ReadInteger(section_, key, value); bounds.contains(stored))
        value = stored;
}

void IniReader::operator()(const QString& key, double& value, Bounds bounds) const
{
    if (const double stored = file_.ReadFloat(section_, key, value); bounds.contains(stored))
        value = stored;
}

// No bounds are given, since negative numbers are valid here: they name system colours.
void IniReader::operator()(const QString& key, TColor& value) const
{
    (*this)(key, value.value);
}

// The field is assigned only after the whole text has been read, so a bad one leaves no
// half-changed font.
void IniReader::operator()(const QString& key, TPolice& value) const
{
    try {
        if (const QString text = file_.ReadString(section_, key); !text.isEmpty())
            value = fromLine<TPolice>(text);
    } catch (const FormatError&) {
        // As for any other key, a value that cannot be read counts as missing.
    }
}

void IniWriter::operator()(const QString& key, const QString& value) const
{
    file_.WriteString(section_, key, value);
}

void IniWriter::operator()(const QString& key, bool value) const
{
    file_.WriteBool(section_, key, value);
}

// The bounds are accepted so that keys() can make the same call on both classes; they do not limit
// what is written.
void IniWriter::operator()(const QString& key, int value, Bounds) const
{
    file_.WriteInteger(section_, key, value);
}

void IniWriter::operator()(const QString& key, double value, Bounds) const
{
    file_.WriteFloat(section_, key, value);
}

void IniWriter::operator()(const QString& key, const TColor& value) const
{
    (*this)(key, value.value);
}

void IniWriter::operator()(const QString& key, const TPolice& value) const
{
    (*this)(key, toLine(value));
}

} // namespace quimbel
