/*
 * Keeps a short list of texts, newest first, and copies it to and from numbered keys in one ini
 * section. One list serves the whole program.
 */
#include "core/model/text/recent_texts.h"

#include "core/foundation/settings/ini_file.h"

namespace quimbel {

namespace {

QString recentTextKey(int index)
{
    return "tmt" + QString::number(index);
}

} // namespace

void RecentTexts::MemoriserTexte(const QString& text)
{
    if (text.isEmpty() || texts_.contains(text, Qt::CaseInsensitive))
        return;
    texts_.prepend(text);
    // A full list briefly holds 16 texts after the prepend; the cut drops the oldest.
    texts_ = texts_.mid(0, capacity);
}

void RecentTexts::LireTextesMemorises(const TCAOIniFile& file, const QString& section)
{
    texts_.clear();
    for (int index = 0; index < capacity; ++index)
        texts_ << file.ReadString(section, recentTextKey(index), {});
    // A null QString equals an empty one, so blank slots go too.
    texts_.removeAll(QString());
}

void RecentTexts::EcrireTextesMemorises(TCAOIniFile& file, const QString& section) const
{
    for (int index = 0; index < texts_.size(); ++index)
        file.WriteString(section, recentTextKey(index), texts_[index]);
}

RecentTexts& recentTexts()
{
    static RecentTexts texts;
    return texts;
}

} // namespace quimbel
