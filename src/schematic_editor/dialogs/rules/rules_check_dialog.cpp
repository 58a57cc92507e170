/*
 * Lets the user tick the electrical rules to check and keeps that choice in the options file. The
 * constructor builds both pages before readOptionsFile() fills them, since that step writes into
 * their widgets. From then on the widgets hold the working state, while OptionVRE_ keeps what was
 * read until apply() copies the ticks back and saves them. Row n of the list stands for rule n
 * throughout, so the list must not be sorted or filtered.
 */
#include "schematic_editor/dialogs/rules/rules_check_dialog.h"

#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"

namespace quimbel::zarvel {

namespace {

// These names are the format of the options file: renaming one makes the values already stored
// under it unreachable, and the defaults apply again.
const QString rulesSection = QStringLiteral("VRE");
const QString optionsSection = QStringLiteral("OptionVRE");
const QString fontSizeKey = QStringLiteral("FontS");
const QString oneViewKey = QStringLiteral("CBOptVue1");
const QString sameViewKey = QStringLiteral("CBOptVue2");
constexpr int defaultFontSize = 9;
constexpr int smallestFontSize = 3;

// The key is the rule's number, so rule 0 is stored as "Inc0". Inserting or reordering rules would
// therefore attach saved choices to other rules.
QString ruleKey(int rule)
{
    return QStringLiteral("Inc%1").arg(rule);
}

} // namespace

// A rule without an entry counts as included, so a newly added rule is checked from the start,
// whereas the two cabinet view options are off until chosen.
TOptionVRE LireOptionVRE(const TCAOIniFile& file)
{
    TOptionVRE options;
    for (int rule = 0; rule < ruleCount; ++rule)
        options.included[rule] = file.ReadBool(rulesSection, ruleKey(rule), true);
    options.OptVueArm1 = file.ReadBool(optionsSection, oneViewKey, false);
    options.OptVueArm2 = file.ReadBool(optionsSection, sameViewKey, false);
    return options;
}

// Leaves UpdateFile() to the caller, which lets apply() add the font size before the file is
// updated once.
void EcrireOptionVRE(TCAOIniFile& file, const TOptionVRE& options)
{
    for (int rule = 0; rule < ruleCount; ++rule)
        file.WriteBool(rulesSection, ruleKey(rule), options.included[rule]);
    file.WriteBool(optionsSection, oneViewKey, options.OptVueArm1);
    file.WriteBool(optionsSection, sameViewKey, options.OptVueArm2);
}

TDlg163::TDlg163(QWidget* parent)
    : FormDialog(parent, "Dlg163", tr("Vérification des règles électriques"))
{
    setHelpTopic("Dlg163_OptionVRE");
    addRulesPage();
    addOptionsPage();
    readOptionsFile();
}

void TDlg163::addRulesPage()
{
    const Form page = addPage(tr("Règles VRE"), "checkmark");
    const Form group = page.group(tr("Règles incluses dans la vérification"));
    rules_ = group.list("CLB");
    rules_->setMinimumSize(520, 360);
    for (int rule = 0; rule < ruleCount; ++rule) {
        auto* item = new QListWidgetItem(ruleCaption(Rule(rule)), rules_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Connected after the loop because setting a check state emits itemChanged, and showCount()
    // would then use count_ before the lines below have created it.
    connect(rules_, &QListWidget::itemChanged, this, [this] { showCount(); });

    const Form buttons = group.row();
    count_ = buttons.label().named("LabNb");
    buttons.stretch();
    buttons.button("Button1", tr("Aucune"), [this] { checkAll(false); });
    buttons.button("Button2", tr("Toutes"), [this] { checkAll(true); });
    buttons.iconButton("BtnZoomP", "zoom-in", tr("Agrandir le texte de la liste"),
                       [this] { setListFontSize(fontSize_ + 1); });
    buttons.iconButton("BtnZoom1", "zoom-original", tr("Texte de la liste à sa taille normale"),
                       [this] { setListFontSize(defaultFontSize); });
    // The button stops at the smallest size by itself; setListFontSize() applies the same limit to
    // sizes from elsewhere.
    buttons.iconButton("BtnZoomM", "zoom-out", tr("Réduire le texte de la liste"), [this] {
        if (fontSize_ > smallestFontSize)
            setListFontSize(fontSize_ - 1);
    });
}

void TDlg163::addOptionsPage()
{
    const Form page = addPage(tr("Options"), "configure");
    const Form group = page.group(tr("Options pour VRE"));
    group.heading(tr("Vue armoire & Références croisées"));
    group.label(tr("Vérifier également:"));
    oneCabinetView_ =
        group.check("CBOptVue1", tr("Une vue armoire minimum pour les symboles (esclaves) liés"));
    sameCabinetView_ =
        group.check("CBOptVue2", tr("Une vue armoire identique pour les symboles (esclaves) liés"));
    page.stretch();
}

void TDlg163::readOptionsFile()
{
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    OptionVRE_ = LireOptionVRE(file);
    for (int rule = 0; rule < ruleCount; ++rule)
        rules_->item(rule)->setCheckState(OptionVRE_.included[rule] ? Qt::Checked : Qt::Unchecked);
    oneCabinetView_->setChecked(OptionVRE_.OptVueArm1);
    sameCabinetView_->setChecked(OptionVRE_.OptVueArm2);
    setListFontSize(file.ReadInteger(optionsSection, fontSizeKey, defaultFontSize));
    // Items start out checked, and setting an unchanged state emits no signal. With every rule
    // included, nothing else would have filled in the count.
    showCount();
}

void TDlg163::checkAll(bool checked)
{
    for (int rule = 0; rule < ruleCount; ++rule)
        rules_->item(rule)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    showCount();
}

// The size may come from the options file, where any number can stand, and Qt needs a point size
// above zero. A stored 0 becomes 3, for example, and fontSize_ keeps the corrected value that
// apply() saves.
void TDlg163::setListFontSize(int size)
{
    fontSize_ = std::max(size, smallestFontSize);
    QFont font = rules_->font();
    font.setPointSize(fontSize_);
    rules_->setFont(font);
}

int TDlg163::checkedCount() const
{
    int count = 0;
    for (int rule = 0; rule < ruleCount; ++rule)
        count += rules_->item(rule)->checkState() == Qt::Checked;
    return count;
}

void TDlg163::showCount()
{
    count_->setText(QStringLiteral("[ %1 ]").arg(checkedCount()));
}

// A check without rules is refused here, so a dialog that was accepted has at least one rule
// included.
bool TDlg163::validate()
{
    if (checkedCount() == 0)
        return refuse(tr("Il faut choisir au minimum une règle."), rules_);
    return true;
}

// Updates OptionVRE_ before saving, so that the caller reads from OptionVRE() the same choice that
// goes to the file. The font size is saved here too, so zooming is forgotten when the dialog is
// cancelled.
void TDlg163::apply()
{
    for (int rule = 0; rule < ruleCount; ++rule)
        OptionVRE_.included[rule] = rules_->item(rule)->checkState() == Qt::Checked;
    OptionVRE_.OptVueArm1 = oneCabinetView_->isChecked();
    OptionVRE_.OptVueArm2 = sameCabinetView_->isChecked();

    TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    EcrireOptionVRE(file, OptionVRE_);
    file.WriteInteger(optionsSection, fontSizeKey, fontSize_);
    file.UpdateFile();
}

} // namespace quimbel::zarvel
