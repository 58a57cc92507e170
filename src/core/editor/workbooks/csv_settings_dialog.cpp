/*
 * Builds the form for a CSV file's separator and encoding, checks it and converts the choices to
 * CsvSettings. askCsvSettings() wraps the whole exchange: it runs the dialog and reads the
 * settings only after acceptance.
 */
#include "core/editor/workbooks/csv_settings_dialog.h"

#include "core/foundation/files/file_names.h"

namespace quimbel {
namespace {

struct EncodingChoice {
    TextEncoding encoding;
    const char* caption;
};

// The combo is filled in this order and its index is used to read the array back, so an entry can
// be moved or added here alone.
constexpr EncodingChoice encodings[] = {
    {TextEncoding::Utf8, "UTF-8"},
    {TextEncoding::Ansi, "ANSI ( Windows-1252 )"},
    {TextEncoding::Utf16, "UTF-16"},
};

} // namespace

CsvSettingsDialog::CsvSettingsDialog(QWidget* parent, const QString& fileName)
    : FormDialog(parent, "DlgCSV", tr("Paramètres du fichier CSV"))
{
    if (!fileName.isEmpty())
        form().note(fileNameOf(fileName));
    const Form separator = addGroup(tr("Séparateur des champs"));
    semicolon_ = separator.radio("RBPointVirgule", tr("Point-virgule ( ; )"));
    comma_ = separator.radio("RBVirgule", tr("Virgule ( , )"));
    tab_ = separator.radio("RBTabulation", tr("Tabulation"));
    const Form line = separator.row();
    other_ = line.radio("RBAutre", tr("Autre"));
    // One character at most, so settings() loses nothing by taking the first.
    otherSeparator_ = line.text("EditAutre", {}, {.width = 3, .maxLength = 1})
                          .enabledBy(other_)
                          .reportedAs(tr("Séparateur"));
    QStringList captions;
    for (const EncodingChoice& choice : encodings)
        captions << choice.caption;
    encoding_ = addGroup(tr("Jeu de caractères")).combo("CBoCodage", {}, captions);
    rememberState();
}

bool CsvSettingsDialog::validate()
{
    if (other_->isChecked() && otherSeparator_->text().isEmpty())
        return refuse(tr("Le séparateur est vide."), otherSeparator_);
    return true;
}

// The semicolon has no branch: it relies on the default separator of CsvSettings, which also
// stands when "Autre" is checked with an empty field.
CsvSettings CsvSettingsDialog::settings() const
{
    CsvSettings settings;
    if (comma_->isChecked())
        settings.separator = u',';
    else if (tab_->isChecked())
        settings.separator = u'\t';
    else if (other_->isChecked() && !otherSeparator_->text().isEmpty())
        settings.separator = otherSeparator_->text().front();
    // A combo without a selection reports -1, which is taken as the first entry, UTF-8.
    settings.encoding = encodings[std::max(encoding_->currentIndex(), 0)].encoding;
    return settings;
}

std::optional<CsvSettings> askCsvSettings(QWidget* parent, const QString& fileName)
{
    CsvSettingsDialog dialog(parent, fileName);
    if (!dialog.run())
        return std::nullopt;
    return dialog.settings();
}

} // namespace quimbel
