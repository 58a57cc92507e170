/*
 * Keeps an ini file in memory as groups of entries in file order, and writes it back only after a
 * change. The constructor parses the text, reads look values up through find(), and WriteString,
 * DeleteKey and EraseSection set modified_. UpdateFile, called directly or through the destructor,
 * turns the groups back into text and bytes. Numbers and booleans pass through the string
 * functions, so the rules for lookup and change stand in one place.
 */
#include "core/foundation/settings/ini_file.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_operations.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_parsing.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace quimbel {

// The Unicode setting is taken at this moment; changing it later does not affect a file that is
// already open.
TCAOIniFile::TCAOIniFile(const QString& path)
    : TCAOIniFile(path, OptionDossier.International.Unicode)
{
}

// A missing file is no failure: the object starts empty and the first change creates the file.
// After a failed read the object also starts empty, but the kept message makes UpdateFile refuse
// to save.
TCAOIniFile::TCAOIniFile(const QString& path, bool unicode) : path_(path), unicode_(unicode)
{
    try {
        if (QFileInfo::exists(path))
            parse(readTextFile(path));
    } catch (const Error& error) {
        readFailure_ = error.message();
    }
}

// An exception that leaves a destructor ends the program, so closing uses the variant that catches
// Error and shows it.
TCAOIniFile::~TCAOIniFile()
{
    saveOrReport();
}

// Only the first entry of a key is indexed. After "Port=1" and "port=2" a read gives 1, while both
// lines are kept for saving. The index is filled before the push, when the size is still the
// position that the entry will get.
void TCAOIniFile::Group::append(Entry entry)
{
    if (const QString key = entry.key.toCaseFolded(); !key.isEmpty() && !index.contains(key))
        index.insert(key, entries.size());
    entries.push_back(std::move(entry));
}

void TCAOIniFile::parse(const QString& text)
{
    Group* current = nullptr;
    // A Windows line end turns into two breaks; the empty line between them is skipped below.
    for (const QString& line : QString(text).replace(u'\r', u'\n').split(u'\n')) {
        const QString bare = line.trimmed();
        if (bare.startsWith(u'[') && bare.endsWith(u']')) {
            // Adding a group may move the others in memory, so the pointer is taken afresh at
            // every heading. A heading that occurs twice continues the first group.
            current = &group(bare.sliced(1).chopped(1).trimmed());
            continue;
        }
        if (bare.isEmpty())
            continue;
        // Lines before the first heading go into a group without a name.
        if (!current)
            current = &group({});

        const auto cut = CouperAuPremierCaractere(line, u'=');
        // Such a line is kept whole under an empty key, so that it survives a save. Ruling out a
        // leading "=" also ensures that there is text before the sign when back() is called below.
        if (!cut || bare.startsWith(u';') || bare.startsWith(u'=')) {
            current->append({{}, line});
        } else {
            // Blanks count in a value, unless someone has laid the line out as "key = value".
            const bool spacedOut = cut->before.back().isSpace();
            // "Size = 10" gives "10", but "Size= 10" gives " 10".
            current->append({cut->before.trimmed(), spacedOut ? cut->after.trimmed() : cut->after});
        }
    }
}

QString TCAOIniFile::toText() const
{
    QString text;
    for (const Group& group : groups_) {
        // A nameless group at the top needs no heading. Further down it gets "[]", or its entries
        // would join the section above when read again.
        if (!group.name.isEmpty() || !text.isEmpty())
            text += u'[' + group.name + "]\r\n";
        for (const auto& [key, value] : group.entries)
            text += (key.isEmpty() ? value : key + u'=' + value) + "\r\n";
        // The parser drops empty lines, so these separators do not pile up from one save to the
        // next.
        text += "\r\n";
    }
    return text;
}

const TCAOIniFile::Group* TCAOIniFile::findGroup(const QString& section) const
{
    const auto found = std::ranges::find_if(
        groups_, [&](const Group& group) { return TextesEgaux(group.name, section); });
    return found == groups_.end() ? nullptr : &*found;
}

// The position of the found group gives access for writing without a cast. The reference holds
// only until a group is added or erased.
TCAOIniFile::Group& TCAOIniFile::group(const QString& section)
{
    if (const Group* found = findGroup(section))
        return groups_[found - groups_.data()];
    return groups_.emplace_back(Group{section});
}

const QString* TCAOIniFile::find(const QString& section, const QString& key) const
{
    const Group* group = findGroup(section);
    if (!group)
        return nullptr;
    const auto found = group->index.find(key.toCaseFolded());
    return found == group->index.end() ? nullptr : &group->entries[*found].value;
}

bool TCAOIniFile::SectionExists(const QString& section) const
{
    return findGroup(section) != nullptr;
}

bool TCAOIniFile::ValueExists(const QString& section, const QString& key) const
{
    return find(section, key) != nullptr;
}

QStringList TCAOIniFile::ReadSections() const
{
    QStringList names;
    for (const Group& group : groups_) {
        if (!group.name.isEmpty())
            names << group.name;
    }
    return names;
}

QStringList TCAOIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Group* group = findGroup(section)) {
        for (const Entry& entry : group->entries) {
            if (!entry.key.isEmpty())
                keys << entry.key;
        }
    }
    return keys;
}

QString TCAOIniFile::ReadString(const QString& section, const QString& key,
                                const QString& fallback) const
{
    const QString* value = find(section, key);
    return value ? *value : fallback;
}

int TCAOIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    return LireEntier(ReadString(section, key).trimmed()).value_or(fallback);
}

// Any number other than 0 counts as true.
bool TCAOIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    return ReadInteger(section, key, fallback) != 0;
}

double TCAOIniFile::ReadFloat(const QString& section, const QString& key, double fallback) const
{
    return LireReelLocal(ReadString(section, key).trimmed()).value_or(fallback);
}

void TCAOIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // The comparison uses the value as it would be stored; otherwise a text with line breaks would
    // count as changed at every write.
    const QString line = RemplacerRetoursLigne(value);
    if (const QString* current = find(section, key); current && *current == line)
        return;

    Group& target = group(section);
    if (const auto found = target.index.find(key.toCaseFolded()); found != target.index.end())
        target.entries[*found].value = line;
    else
        target.append({key, line});
    modified_ = true;
}

void TCAOIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TCAOIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteInteger(section, key, value);
}

void TCAOIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    // A double holds 15 decimal digits reliably. With 17, 0.1 would be written as
    // 0.10000000000000001.
    constexpr int significantDigits = 15;
    WriteString(section, key, QString::number(value, 'g', significantDigits));
}

void TCAOIniFile::DeleteKey(const QString& section, const QString& key)
{
    if (!ValueExists(section, key))
        return;
    // Removing an entry shifts the positions of those after it, so the group is refilled and its
    // index rebuilt. Every entry with the key goes, or a duplicate further down would come into
    // force.
    Group& target = group(section);
    target.index.clear();
    for (Entry& entry : std::exchange(target.entries, {})) {
        if (!TextesEgaux(entry.key, key))
            target.append(std::move(entry));
    }
    modified_ = true;
}

void TCAOIniFile::EraseSection(const QString& section)
{
    if (std::erase_if(groups_, [&](const Group& g) { return TextesEgaux(g.name, section); }) > 0)
        modified_ = true;
}

void TCAOIniFile::UpdateFile()
{
    // The flag is cleared before anything can throw, so a failed save is not repeated, nor
    // reported again, when the object is destroyed.
    if (!std::exchange(modified_, false))
        return;
    if (!readFailure_.isEmpty())
        throw Error(readFailure_);

    const QString text = toText();
    // Decoding the bytes again shows whether a character was lost. A value with "Ω", which CP1252
    // lacks, comes back different, and the file goes to UTF-16.
    QByteArray bytes = encodeText(text, TextEncoding::Ansi);
    if (unicode_ || decodeText(bytes) != text)
        bytes = encodeText(text, TextEncoding::Utf16);
    CreerDossierSiAbsent(folderOf(path_));
    writeFileAtomically(path_, bytes);
}

// True also means that there was nothing to save.
bool TCAOIniFile::saveOrReport()
{
    try {
        UpdateFile();
        return true;
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
        return false;
    }
}

} // namespace quimbel
