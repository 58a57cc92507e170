/*
 * Builds the translation dialog and moves its values between the widgets, the service record
 * `ConfigAPIChatGPT` and the suite's settings file. The constructor lays out the pages, then loads
 * the record and shows it; takeRecord() goes the other way, and the destructor uses it to save.
 * What to translate is not in that record: each box is stored with a small function that sets its
 * part of a TranslationChoice, and choice() applies those of the ticked boxes. The record must be
 * taken from the widgets before a request is to use what the user typed.
 */
#include "core/editor/online/translation_dialog.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/online/translation_languages.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace quimbel {

namespace {

constexpr int temperatureDecimals = 6;
constexpr double defaultTemperature = 0.1;
constexpr int informationLines = 8;

// Loading and saving both go through this path, so that they stay on the same file.
QString suiteSettings()
{
    return CheminFichierIni(SettingsFile::Suite);
}

QString temperatureText(double value)
{
    // The fixed format gives 0.1 as "0.100000", or "0,100000" where the decimal separator is a
    // comma. takeRecord() parses the text back by the local rules.
    return QString::number(value, 'f', temperatureDecimals).replace('.', decimalSeparator());
}

void selectLanguage(QComboBox& list, const QString& name)
{
    // An unknown name has index -1, which leaves the list without a selection; takeRecord() then
    // keeps the stored name.
    list.setCurrentIndex(int(translationLanguages().indexOf(name)));
}

} // namespace

TDlg183::TDlg183(EditorHost& host, std::vector<TranslatedKind> ownKinds)
    : FormDialog(host.widget(), "Dlg183", tr("Traduction automatique ( IA )")), host_(host),
      ownKinds_(std::move(ownKinds))
{
    setHelpTopic("Dlg183_Traduction");
    buildTranslationPage(addPage(tr("Traduction"), "preferences-desktop-locale"));
    // FolioScope is kept in `scope_` because a run asks it for the folios at the moment it starts.
    scope_ = addPage(tr("Folio"), "document-multiple")
                 .group(tr("Folio concerné"))
                 .add(new FolioScope(host, *this));
    buildConfigurationPage(addPage(tr("Configuration"), "configure"));
    addButton(
        "BtnApercu", tr("Aperçu"), [this] { previewTranslation(); }, "document-preview");
    addButton(
        "BtnTraduire", tr("Traduire"), [this] { translateDocument(); }, "tools-check-spelling");
    rememberState();

    InitTraductionChatGPT(ConfigAPIChatGPT);
    InitServiceChatGPT(ConfigAPIChatGPT);
    // The file is read after both initialisations, which would otherwise overwrite the values it
    // holds.
    LireConfigChatGPT(ConfigAPIChatGPT, suiteSettings());
    // Comes last, as it needs both the widgets built above and the loaded record.
    showRecord();
}

TDlg183::~TDlg183()
{
    // Kept however the dialog closed, as the user's last choice.
    takeRecord();
    EcrireConfigChatGPT(ConfigAPIChatGPT, suiteSettings());
}

void TDlg183::addElement(Form group, const QString& name, const QString& caption,
                         std::function<void(TranslationChoice&)> choose, bool ticked)
{
    // Stores the box next to its setter, so that a new kind of element needs one call here and no
    // change in choice() or in the "Tous" and "Aucun" buttons.
    elements_.push_back({group.check(name, caption, ticked), std::move(choose)});
}

void TDlg183::buildTranslationPage(Form page)
{
    buildElementGroups(page.group(tr("Eléments à traduire")));
    Form row = page.row();
    buildOptions(row.group(tr("Options")));
    buildLanguages(row.column());
    prompt_ =
        page.text("EdPrompt", tr("Instruction ( Prompt )"), {.anyCharacter = true}).transient();
    Form buttons = page.row();
    buttons.button(
        "BtnDefaut1", tr("Défaut"), [this] { restoreDefaults(); }, "edit-undo");
    buttons.button(
        "BtnJournal", tr("Journal"), [] { journal().Afficher(); }, "text-x-generic");
    buttons.stretch();
    buildProgress(page);
}

void TDlg183::buildElementGroups(Form form)
{
    Form columns = form.row();
    Form symbol = columns.group(tr("Symbole"), 2);
    // Names and captions count from 1 while the choice counts from 0: index 0 is "CBChamp1",
    // "Champ 1" and `fields[0]`. The first two fields start ticked.
    for (int index = 0; index < translatedFieldCount; ++index) {
        addElement(
            symbol, QString("CBChamp%1").arg(index + 1), tr("Champ %1").arg(index + 1),
            [index](TranslationChoice& choice) { choice.fields[index] = true; }, index < 2);
    }
    Form others = columns.column();
    Form maker = others.group(tr("Référence constructeur"));
    addElement(maker, "CBRefNom", tr("Nom"), [](TranslationChoice& c) { c.makerName = true; });
    addElement(maker, "CBRef1", tr("Ref. 1"), [](TranslationChoice& c) { c.makerRef1 = true; });
    addElement(maker, "CBRef2", tr("Ref. 2"), [](TranslationChoice& c) { c.makerRef2 = true; });
    Form comment = others.group(tr("Commentaire"));
    addElement(comment, "CBCommentaire", tr("Commentaire"),
               [](TranslationChoice& c) { c.comment = true; });
    Form textColumn = columns.column();
    Form texts = textColumn.group(tr("Texte"));
    addElement(texts, "CBTexte", tr("Texte"), [](TranslationChoice& c) { c.texts = true; });
    addElement(texts, "CBZone", tr("Zone de texte"),
               [](TranslationChoice& c) { c.textZones = true; });
    for (const TranslatedKind& kind : ownKinds_) {
        // The key is copied into the setter, which is called long after this loop variable is
        // gone.
        addElement(texts, "CB_" + kind.key, kind.word,
                   [key = kind.key](TranslationChoice& c) { c.ownKinds << key; });
    }
    addElement(texts, "CBTableau", tr("Tableau"), [](TranslationChoice& c) { c.tables = true; });
    Form folio = textColumn.group(tr("Folio"));
    addElement(folio, "CBNomFolio", tr("Nom du folio "),
               [](TranslationChoice& c) { c.folioNames = true; });
    addElement(folio, "CBCartouche", tr("Cartouche ( texte )"),
               [](TranslationChoice& c) { c.titleBlocks = true; });
    Form buttons = form.row();
    // Walks `elements_` at the time of the click, so it also covers boxes added after this point.
    const auto tickAll = [this](bool on) {
        for (const ElementBox& element : elements_)
            element.box->setChecked(on);
    };
    // Capturing by value copies `tickAll` into the button's callback; a reference would dangle
    // once this method returns.
    buttons.button("BtnAucun", tr("Aucun"), [=] { tickAll(false); });
    buttons.button("BtnTous", tr("Tous"), [=] { tickAll(true); });
    buttons.stretch();
}

void TDlg183::buildOptions(Form form)
{
    ignoreFields_ = form.check("CBIgnorerChamp", tr("Ignorer les textes de type Champ"), true);
    zonesByLine_ = form.check("CBParLigne", tr("Zone de texte par ligne"), true);
    // Not part of the TranslationChoice: LancerTraduction() reads this box itself, and ignores it
    // for a preview.
    workbook_ = form.check("CBXLS", tr("Générer un fichier XLS des traductions"));
    filter_ = form.check("CBNonTraduisible", tr("Ignorer les mots non traduisibles"), true);
}

void TDlg183::buildLanguages(Form form)
{
    source_ = form.combo("CBSource", tr("Langue Source"), translationLanguages()).transient();
    target_ = form.combo("CBCible", tr("Langue Cible"), translationLanguages()).transient();
    form.stretch();
}

void TDlg183::buildProgress(Form form)
{
    progress_ = form.add(new QProgressBar, "ProgressBar").get();
    // The bar and the panel stay hidden until LancerTraduction() shows them, so an unused dialog
    // has no empty strip.
    progress_->hide();
    panel_ = form.label(tr("Traduction")).named("PanTraduction");
    panel_->setAlignment(Qt::AlignCenter);
    // Twice the height of one line of text, fixed here because the text changes throughout a run.
    panel_->setMinimumHeight(panel_->sizeHint().height() * 2);
    panel_->hide();
}

void TDlg183::buildConfigurationPage(Form page)
{
    Form service = page.group(tr("Configuration de ChatGPT"));
    url_ = service.text("EdURL", tr("URL de base"), {.anyCharacter = true}).transient();
    key_ =
        service.text("EdCle", tr("Clé API"), {.anyCharacter = true, .password = true}).transient();
    model_ = service.text("EdModele", tr("Modèle"), {.anyCharacter = true}).transient();
    organisation_ =
        service.text("EdOrganisation", tr("Organisation"), {.anyCharacter = true}).transient();
    temperature_ = service.text("EdTemperature", tr("Temperature")).transient();
    Form serviceButtons = service.row();
    serviceButtons.button(
        "BtnDefaut2", tr("Défaut"), [this] { restoreDefaults(); }, "edit-undo");
    serviceButtons.stretch();

    Form test = page.group(tr("Test de la configuration"));
    // A sample phrase is filled in so that "Tester" can be used at once.
    testText_ = test.text("EdTest", tr("Mot ou phrase à traduire"),
                          {.value = tr("Moteur électrique"), .anyCharacter = true});
    Form buttons = test.row();
    buttons.button(
        "BtnTester", tr("Tester"), [this] { testConfiguration(); }, "system-run");
    buttons.button(
        "BtnModeles", tr("Liste des modèles"), [this] { listModels(); }, "view-list-details");
    buttons.button(
        "BtnConso", tr("Consommation du jour"), [this] { showUsage(); }, "office-chart-bar");
    buttons.stretch();
    information_ = test.memo("MemoInfo", tr("Information"), {.lines = informationLines});
    // The user can select and copy the answers of the service, but not edit them.
    information_->setReadOnly(true);
}

void TDlg183::showRecord()
{
    // Rewrites each field of the record's part of the dialog, so text typed since the last
    // takeRecord() gives way to the record.
    url_->setText(ConfigAPIChatGPT.BaseURL);
    key_->setText(ConfigAPIChatGPT.APIKey);
    model_->setText(ConfigAPIChatGPT.Model);
    organisation_->setText(ConfigAPIChatGPT.Organisation);
    temperature_->setText(temperatureText(ConfigAPIChatGPT.Temperature));
    prompt_->setText(ConfigAPIChatGPT.Prompt);
    selectLanguage(*source_, ConfigAPIChatGPT.SourceLangName);
    selectLanguage(*target_, ConfigAPIChatGPT.TargetLangName);
}

void TDlg183::takeRecord()
{
    ConfigAPIChatGPT.BaseURL = url_->text();
    ConfigAPIChatGPT.APIKey = key_->text();
    ConfigAPIChatGPT.Model = model_->text();
    ConfigAPIChatGPT.Organisation = organisation_->text();
    // Text that is no number gives 0.1 rather than an error; with a comma as separator, "0,3"
    // gives 0.3.
    ConfigAPIChatGPT.Temperature = LireReelLocal(temperature_->text()).value_or(defaultTemperature);
    ConfigAPIChatGPT.Prompt = prompt_->text();
    // A name that the list lacks stays as it was.
    if (source_->currentIndex() >= 0)
        ConfigAPIChatGPT.SourceLangName = source_->currentText();
    if (target_->currentIndex() >= 0)
        ConfigAPIChatGPT.TargetLangName = target_->currentText();
}

void TDlg183::restoreDefaults()
{
    // Serves the "Défaut" buttons of both pages. It works on the record and then shows it; the
    // element boxes and the options keep their state.
    InitTraductionChatGPT(ConfigAPIChatGPT);
    showRecord();
}

TranslationChoice TDlg183::choice() const
{
    // Starts with the fields cleared, because the setters can only switch something on: a box that
    // is not ticked simply leaves its part off.
    TranslationChoice chosen{.fields = {}};
    for (const ElementBox& element : elements_) {
        if (element.box->isChecked())
            element.choose(chosen);
    }
    chosen.ignoreFieldTexts = ignoreFields_->isChecked();
    chosen.zonesByLine = zonesByLine_->isChecked();
    chosen.filterUntranslatable = filter_->isChecked();
    return chosen;
}

} // namespace quimbel
