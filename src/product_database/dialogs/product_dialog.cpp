/*
 * Shows one product as a form, one control per column, and gives back the edited product. Controls
 * are held in two arrays indexed by column, and product_ is the copy that fills them in
 * showProduct and is filled from them in readFields. The constructor must create the controls
 * before it attaches the histories and shows the product. On acceptance, apply reads the fields,
 * updates the histories in memory and, for a new product, saves it as the start of the next one.
 * The destructor writes the histories to the settings file.
 */
#include "product_database/dialogs/product_dialog.h"

#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/online/web_links.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/controls/number_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quimbel::dusquel {

namespace {

constexpr int firstNumber = 9;
constexpr int lastNumber = 11;
constexpr int dateColumn = 12;
constexpr int webColumn = 13;
constexpr int cabinetViewColumn = 15;
// Just under the largest double, about 1.797e308, so the number fields have in effect no upper
// limit.
constexpr double largestNumber = 1.7e308;
constexpr int historyLength = 20;
// Up to 20 values are stored for a field, but its list offers only the 11 most recent.
constexpr int historyOffered = 11;
/// The row of the stored history of each column; 0 for those that offer no list.
constexpr std::array historyRows{0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 9, 10, 11};
// The zeros belong to the number columns, for which addTexts never reads a length.
constexpr std::array fieldLengths{50, 200, 70, 70, 70, 70, 10, 70, 100, 0, 0, 0, 30, 200, 100, 100};

QString fieldName(int column)
{
    // Column 9 gives "SN9" and column 12 gives "Edit12".
    return column >= firstNumber && column <= lastNumber ? "SN" + QString::number(column)
                                                         : "Edit" + QString::number(column);
}

} // namespace

TDlg02::TDlg02(QWidget* parent, TModeSaisie mode, const QString& productClass, TProduit product,
               bool updateDate)
    : FormDialog(parent, "Dlg02",
                 mode == TModeSaisie::mNouveau ? tr("Nouveau produit") : tr("Editer un produit")),
      mode_(mode), class_(productClass), product_(std::move(product))
{
    setHelpTopic("Dlg_Produit");
    form().heading(windowTitle() + "  ( " + class_ + " )");
    const Form columns = form().row();
    // Together the two calls cover every column, which the methods called further down rely on
    // when they index the controls.
    addTexts(columns.column(), 0, 7);
    addTexts(columns.column(), 8, productColumnCount - 1);
    updateDate_ = form().check("CBDate", tr("Actualiser automatiquement"), true);
    updateDate_->setEnabled(updateDate);
    // Set before the connection below, so that the opening state does not replace the product's
    // date; showProduct then enables or disables the date field to match.
    updateDate_->setChecked(updateDate);
    connect(updateDate_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) {
            product_.InitDate(OptionDossier.FormatDate);
            texts_[dateColumn]->setText(product_.Date);
        }
        texts_[dateColumn]->setEnabled(!ticked);
    });
    info_ = form().label(class_);
    addButton("BitBtn1", tr("Copier"), [this] {
        copyToClipboard(false);
    })->setToolTip(tr("Copier les valeurs"));
    addButton("BitBtn4", tr("Copier tout"), [this] {
        copyToClipboard(true);
    })->setToolTip(tr("Copier les valeurs et les noms des champs"));
    addButton("BitBtn5", tr("Coller"), [this] {
        pasteFromClipboard();
    })->setToolTip(tr("Coller les valeurs"));
    addButton("BtnClear", tr("Effacer tout"), [this] {
        clearAll();
    })->setEnabled(mode_ == TModeSaisie::mNouveau);
    addButton("BitBtn6", tr("Sélectionner"), [this] {
        chooseCabinetView();
    })->setToolTip(tr("Symbole vue armoire pour le logiciel Mokran"));
    addButton("BtnLien", tr("Lien"), [this] {
        if (const auto address = ExtraireLienWeb(texts_[webColumn]->text()))
            OuvrirLienInternet(*address);
    });
    // A new product takes the values that apply last saved for this class. They must be loaded
    // before showProduct, or the fields would not show them.
    if (mode_ == TModeSaisie::mNouveau)
        product_.LireINI(TCAOIniFile(CheminFichierIni(SettingsFile::Dialogs)), class_);
    readHistory();
    showProduct();
}

TDlg02::~TDlg02()
{
    // Runs however the dialog was closed. Without OK, the lists are still those that readHistory
    // loaded.
    writeHistory();
}

void TDlg02::readHistory()
{
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Dialogs));
    for (int column = 0; column < productColumnCount; ++column) {
        const int row = historyRows[column];
        if (row == 0)
            continue;
        for (int entry = 1; entry <= historyLength; ++entry) {
            // The key holds the history row, not the column: the web field, column 13, has row 9,
            // so its values run from "9_1", the most recent, to "9_20".
            const QString key = QString::number(row) + '_' + QString::number(entry);
            if (const QString value = file.ReadString(class_, key); !value.isEmpty())
                TabTexte[column] << value;
        }
        // The completer works on its own copy of the list, so a value remembered on OK is offered
        // the next time the dialog opens. The field owns the completer.
        auto* completer = new QCompleter(TabTexte[column].mid(0, historyOffered), texts_[column]);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        // The whole list drops down whatever has been typed, instead of only the entries that
        // match it.
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        texts_[column]->setCompleter(completer);
    }
}

void TDlg02::rememberTyped()
{
    for (int column = 0; column < productColumnCount; ++column) {
        // Number columns have no line edit, hence the null test.
        const QString typed = texts_[column] ? texts_[column]->text() : QString();
        // A value already in the list, in any letter case, keeps its place and its spelling.
        if (historyRows[column] == 0 || typed.isEmpty() ||
            TabTexte[column].contains(typed, Qt::CaseInsensitive))
            continue;
        TabTexte[column].prepend(typed);
        // With 20 values stored, a new one pushes out the oldest.
        TabTexte[column] = TabTexte[column].mid(0, historyLength);
    }
}

void TDlg02::writeHistory() const
{
    TCAOIniFile file(CheminFichierIni(SettingsFile::Dialogs));
    for (int column = 0; column < productColumnCount; ++column) {
        // Columns whose history row is 0 have empty lists, as readHistory and rememberTyped both
        // pass them over, so no key beginning with "0_" is written.
        for (int entry = 0; entry < TabTexte[column].size(); ++entry)
            file.WriteString(
                class_, QString::number(historyRows[column]) + '_' + QString::number(entry + 1),
                TabTexte[column][entry]);
    }
    file.saveOrReport();
}

void TDlg02::addTexts(const Form& form, int first, int last)
{
    for (int column = first; column <= last; ++column) {
        const TBaseColonne& definition = productColumn(column);
        if (column >= firstNumber && column <= lastNumber) {
            // A column gets an entry either in numbers_ or in texts_, and the other stays null.
            // The other methods tell the two kinds apart by that null.
            numbers_[column] = form.number(fieldName(column), definition.Col_Lab,
                                           {.min = 0,
                                            .max = largestNumber,
                                            .step = 1,
                                            .decimals = 2,
                                            .defaultValue = column == firstNumber ? 0.0 : 1.0,
                                            .hint = definition.Description});
            continue;
        }
        texts_[column] =
            form.text(fieldName(column), definition.Col_Lab, {.maxLength = fieldLengths[column]});
        texts_[column]->setToolTip(column == dateColumn ? tr("( jj/mm/aaaa )")
                                                        : definition.Description);
        connect(texts_[column], &QLineEdit::selectionChanged, this,
                [this, column] { showInfo(column); });
        connect(texts_[column], &QLineEdit::textEdited, this, [this, column] { showInfo(column); });
    }
}

void TDlg02::chooseCabinetView()
{
    EditorOptions options;
    TDlg148 search(this, options, TZoneUnite::zuMetrique);
    if (search.run())
        texts_[cabinetViewColumn]->setText(search.symbol().Divers.Fichier.Fichier);
}

void TDlg02::showInfo(int column)
{
    info_->setText(productColumn(column).Description);
}

void TDlg02::showProduct()
{
    for (int column = 0; column < productColumnCount; ++column) {
        // The dereference relies on number() giving a value for each column that addTexts made a
        // number field; the two must agree.
        if (numbers_[column])
            Control(numbers_[column]).set(*product_.number(column));
        else
            texts_[column]->setText(product_.Champ(column));
    }
    // The date can be typed only while it is not filled in automatically.
    texts_[dateColumn]->setEnabled(!updateDate_->isChecked());
}

void TDlg02::readFields()
{
    TProduit& p = product_;
    // One entry per column, in column order, null for the three number columns read below. A
    // change in the order of the columns must be made here, in historyRows, in fieldLengths and in
    // the column constants alike.
    std::array<QString*, productColumnCount> members{
        &p.Code,       &p.Description, &p.Fabricant,       &p.Serie,     &p.Produit, &p.Fournisseur,
        &p.Mnemonique, &p.Taille,      &p.Caracteristique, nullptr,      nullptr,    nullptr,
        &p.Date,       &p.Web,         &p.Remarque,        &p.VueArmoire};
    for (int column = 0; column < productColumnCount; ++column) {
        if (members[column])
            *members[column] = texts_[column]->text();
    }
    p.PrixHT = Control(numbers_[9]).value<double>();
    p.UnitFact = Control(numbers_[10]).value<double>();
    p.Colisage = Control(numbers_[11]).value<double>();
}

bool TDlg02::validate()
{
    if (texts_[0]->text().isEmpty())
        return refuse(tr("Le champ \"code\" ne peut être vide"), texts_[0]);
    if (texts_[1]->text().isEmpty())
        return refuse(tr("Le champ \"Description\" ne peut être vide"), texts_[1]);
    return true;
}

void TDlg02::apply()
{
    readFields();
    rememberTyped();
    // Must come after readFields, which sets product_.Date from its field and would overwrite the
    // new date.
    if (updateDate_->isChecked())
        product_.InitDate(OptionDossier.FormatDate);
    if (mode_ != TModeSaisie::mNouveau)
        return;
    // The next new product of the class starts from this one.
    TCAOIniFile file(CheminFichierIni(SettingsFile::Dialogs));
    product_.SauverINI(file, class_);
    file.saveOrReport();
}

void TDlg02::clearAll()
{
    TProduit empty;
    // Init gives the starting values, then the price and date are emptied. If the box is ticked,
    // apply still sets the date on OK.
    empty.Init(OptionDossier.FormatDate);
    empty.PrixHT = 0;
    empty.Date.clear();
    product_ = empty;
    showProduct();
}

void TDlg02::copyToClipboard(bool withLabels)
{
    // Copies what is typed now, not what was last shown. This updates product_ even before OK.
    readFields();
    QApplication::clipboard()->setText(product_.ExportTexte(withLabels));
}

void TDlg02::pasteFromClipboard()
{
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) {
        AfficherMessage(tr("Le presse papier ne contient pas du texte"));
        return;
    }
    QStringList parts = text.split(u'\r');
    // When every field ends in a carriage return, 16 fields split into 17 parts, the last one
    // empty; dropping it gives the count expected below.
    if (!parts.isEmpty() && parts.back().isEmpty())
        parts.removeLast();
    // Checked before any control is touched, so a text with another number of parts changes
    // nothing.
    if (parts.size() != productColumnCount) {
        AfficherMessage(tr("Le presse papier ne contient pas un produit valide"));
        return;
    }
    for (int column = 0; column < productColumnCount; ++column) {
        if (!numbers_[column]) {
            texts_[column]->setText(parts[column]);
            continue;
        }
        // A part that does not read as a number leaves its field as it was. Only the controls
        // change here; product_ follows at the next readFields.
        if (const auto number = LireReelLocal(parts[column].trimmed()))
            Control(numbers_[column]).set(*number);
    }
}

} // namespace quimbel::dusquel
