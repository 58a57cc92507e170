/*
 * Builds the page where the user sets up the cable base, and keeps the edits in the widgets and in
 * settings_ until apply() stores them and reopens the permanent bases. The handlers pass through
 * markChanged(), and the boxes also through updateEnabling(), which brings the other controls in
 * line with them. settings() gathers what the widgets show, and opened() swaps in the product
 * connection when the cables share that base. The checks and the report work from opened(), so
 * they see edits that are not applied yet.
 */
#include "core/editor/products/cable_base_page.h"

#include "core/editor/dialogs/product/data_link_dialog.h"
#include "core/editor/products/cable_base_report.h"
#include "core/editor/products/database_connection.h"
#include "core/editor/products/database_messages.h"
#include "core/editor/products/permanent_bases.h"
#include "core/formats/database/column_names.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/widgets/form/form.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quimbel {
namespace {

constexpr int connectionLines = 5;
/// A longer list of columns shows its first and last few.
constexpr int wholeColumnList = 24;
// Both ends together take 12 lines, fewer than wholeColumnList, so the two parts of a shortened
// list cannot overlap.
constexpr int columnListEnds = 6;

// With 30 columns this lists indexes 0 to 5, the dots, then 24 to 29, while the heading still
// counts 30. A table of exactly 24 is listed whole.
QString columnListing(const QString& table, const QStringList& columns)
{
    QString text = QObject::tr("Table ") + table + ": " + QObject::tr("Nom des colonnes") + " ( " +
                   QString::number(columns.size()) + " )" + ": " + "\r\r";
    const auto add = [&](qsizetype from, qsizetype to) {
        for (qsizetype index = from; index < to; ++index)
            text += columns[index] + "\r";
    };
    if (columns.size() > wholeColumnList) {
        add(0, columnListEnds);
        text += ".../...\r";
        add(columns.size() - columnListEnds, columns.size());
    } else {
        add(0, columns.size());
    }
    return text;
}

} // namespace

CableBasePage::CableBasePage(EditorOptions& options, const QString& reminder,
                             const std::function<void()>& saveAndClose)
    : options_(options), reminder_(reminder), settings_(LireOptionZVCCable())
{
    const Form page(this);
    const Form products = page.group(tr("Produit ( Base de données )"));
    sameBase_ = products.check("CBZVB", tr("Utiliser la même base de données ( BdD Produits )"),
                               settings_.UseMemeBaseZVB);
    sameBaseNote_ = products
                        .note(tr("( A activer && Configurer dans le dialogue Générer la "
                                 "nomenclature / Onglet Dusquel )"))
                        .named("LabZVB");
    useCables_ =
        products.check("CBZVC", tr("Utiliser la base de données des produits ( BdD Câbles )"));

    const Form base = page.group(tr("Nom de la table des câbles"));
    table_ = base.text("EditTable", tr("Nom"), {.value = settings_.NomTableCable});
    const Form connection = base.row(tr("Chaine de connexion ( à la base de données )"));
    connection_ = connection.memo("Memo1", {}, {.lines = connectionLines, .readOnly = true});
    // Caps the height at six line spacings, one more than the five lines asked for.
    connection_->setMaximumHeight(connection_->fontMetrics().lineSpacing() * (connectionLines + 1));
    cableOnly_.push_back(base.button("BtnConfig", tr("Configurer..."), [this] { configure(); }));
    connectAtStart_ = base.check("CBZVC1", tr("Activer la connexion au lancement de Zarvel"),
                                 settings_.BasePermanente.Active);

    const Form checks = page.grid(2);
    checks.heading(tr("Nom des colonnes"));
    checks.button("BtnColonne", tr("Vérifier"), [this] { checkColumns(); });
    checks.heading(tr("Information") + " / " + tr("Rapport d'information"));
    checks.button("BtnRapport", tr("Générer"), [this] { report(); });
    if (saveAndClose) {
        checks.heading(tr("Sauver la configuration") + " " +
                       tr("( Sans générer de carnet de câble )"));
        checks.button("BtnSauveZVC", tr("Sauver et fermer ce dialogue"), saveAndClose);
    }
    checks.heading(tr("Appliquer la configuration"));
    checks.button("BtnAppliquerZVB", tr("Appliquer"), [this] { apply(); });
    state_ = page.label().named("LabValidation");
    page.stretch();
    addColumnsPage();
    AfficherOptionConnexionCable(settings_, *connection_);

    // Connected once all the widgets exist, because updateEnabling() touches controls of both
    // pages. toggled also fires when code changes a box, whereas textEdited fires only for the
    // user's typing.
    for (QCheckBox* box : {sameBase_, useCables_}) {
        connect(box, &QCheckBox::toggled, this, [this] {
            markChanged();
            updateEnabling();
        });
    }
    connect(connectAtStart_, &QCheckBox::toggled, this, [this] { markChanged(); });
    connect(table_, &QLineEdit::textEdited, this, [this] { markChanged(); });
    // This fills in the boxes, the enabling and the columns, but it also turns reminders on. They
    // are turned off again so that changes stay silent until the owner of the page calls
    // startReminding() itself.
    startReminding();
    reminding_ = false;
}

void CableBasePage::addColumnsPage()
{
    // Created without a parent, so destroying this page does not destroy it.
    columnsPage_ = new QWidget;
    const Form page(columnsPage_);
    const Form names = page.group(tr("Base de donnée des produits ( BdD Câbles )"));
    names.heading(tr("Nom des colonnes"));
    names.note(tr("( Utilisées pour les informations de base sur le produit )"));
    const CableColumnNames& stored = settings_.NomColonne;
    const std::array<std::pair<const char*, QString>, 5> edits{{
        {"EditColP", stored.Produit},
        {"EditColD", stored.Description},
        {"EditColF", stored.Fabricant},
        {"EditColN", stored.Notation},
        {"EditColL", stored.LienWeb},
    }};
    const QString captions[] = {tr("Produit"), tr("Description"), tr("Fabricant"),
                                tr("Notation des brins"), tr("Lien web")};
    // The position in edits becomes the position in columnNames_, and settings() reads the names
    // back by that position, from 0 for Produit to 4 for LienWeb. A change of order here has to be
    // made there and in captions too.
    for (std::size_t index = 0; index < edits.size(); ++index) {
        columnNames_[index] =
            names.text(edits[index].first, captions[index], {.value = edits[index].second});
        connect(columnNames_[index], &QLineEdit::textEdited, this, [this] { markChanged(); });
    }
    page.stretch();
}

void CableBasePage::startReminding()
{
    // Sharing needs both bases in use as well as the stored choice. With UseTrabel on, UseDusquel
    // off and UseMemeBaseZVB on, same is false and the page falls back to the cable base's own
    // box.
    const bool same = options_.UseTrabel && options_.UseDusquel && settings_.UseMemeBaseZVB;
    sameBase_->setChecked(same);
    useCables_->setChecked(options_.UseTrabel && !same);
    // Setting the boxes above can fire toggled, which marks the page as changed, so the flag is
    // cleared after them.
    changed_ = false;
    reminding_ = true;
    updateEnabling();
    readColumns();
}

bool CableBasePage::used() const
{
    return useCables_->isChecked() || sameBase_->isChecked();
}

TOptionZVCCable CableBasePage::settings() const
{
    // Starts from the stored copy so that what has no editable field here, such as the connection
    // string and TypeFormatage, is carried over.
    TOptionZVCCable shown = settings_;
    shown.UseMemeBaseZVB = sameBase_->isChecked();
    shown.BasePermanente.Active = connectAtStart_->isChecked();
    shown.NomTableCable = table_->text();
    shown.NomColonne = {.Produit = columnNames_[0]->text(),
                        .Description = columnNames_[1]->text(),
                        .Fabricant = columnNames_[2]->text(),
                        .Notation = columnNames_[3]->text(),
                        .LienWeb = columnNames_[4]->text()};
    return shown;
}

TOptionZVCCable CableBasePage::opened() const
{
    // Only the connection string is replaced: the table name and the column names remain those of
    // this page.
    TOptionZVCCable shown = settings();
    if (shown.UseMemeBaseZVB)
        shown.ConnectionString = LireOptionZVBProduit().ConnectionString;
    return shown;
}

// Derives the state of the controls from the two boxes, with sharing taking precedence over a
// separate base. Unticking a box in here fires toggled and runs this method again inside itself;
// the nested call finds the boxes already settled, so it goes no deeper.
void CableBasePage::updateEnabling()
{
    const bool same = sameBase_->isChecked();
    // A ticked box stays enabled even when the product base is not in use, so that the user can
    // still untick it.
    sameBase_->setEnabled(options_.UseDusquel || same);
    sameBaseNote_->setVisible(same);
    if (same)
        useCables_->setChecked(false);
    useCables_->setEnabled(!same);
    const bool own = useCables_->isChecked();
    for (QWidget* control : cableOnly_)
        control->setEnabled(own);
    table_->setEnabled(same || own);
    connection_->setEnabled(same || own);
    connectAtStart_->setEnabled(own);
    // A shared base has no start setting of its own: the box is greyed out and follows the use of
    // the product base.
    if (same)
        connectAtStart_->setChecked(options_.UseDusquel);
    for (QLineEdit* edit : columnNames_)
        edit->setEnabled(own);
    // Found by object name, and the result is used without a null test, so these names must match
    // the ones given to the buttons in the constructor.
    findChild<QWidget*>("BtnColonne")->setEnabled(same || own);
    findChild<QWidget*>("BtnRapport")->setEnabled(same || own);
    // Redrawn from opened(), so the memo switches between the cable and the product connection as
    // the box changes.
    AfficherOptionConnexionCable(opened(), *connection_);
    showState();
}

void CableBasePage::configure()
{
    DataLinkDialog dialog(window(), settings_.ConnectionString);
    if (!dialog.run())
        return;
    // Goes only into the page's copy; apply() is what stores it. The memo, the state label and the
    // columns all depend on this string, hence the refreshes below.
    settings_.ConnectionString = dialog.connectionString();
    settings_.TypeFormatage = dialog.format();
    markChanged();
    updateEnabling();
    readColumns();
}

void CableBasePage::markChanged()
{
    // Reminded once for what has not been applied yet, not at every key typed.
    if (reminding_ && !changed_)
        MessageAppliquerConfigurationBase(reminder_);
    // Set even while reminders are off, so changed() reports the edit either way.
    changed_ = true;
}

void CableBasePage::showState()
{
    state_->setText(used()
                        ? tr("Base de données: %1").arg(NomFichierBase(opened().ConnectionString))
                        : tr("Base de données non utilisée"));
}

void CableBasePage::readColumns()
{
    // Emptied first, so a separate base that is not ticked, a missing table or a failed connection
    // leaves no columns from an earlier read. A shared base also ends with an empty list, since
    // useCables_ is then unticked.
    cableColumns_.clear();
    if (!useCables_->isChecked())
        return;
    try {
        // A connection of its own, closed on return. The table name is the one typed at this
        // moment, but typing does not start a new read.
        const std::unique_ptr<Database> base = openDatabase(settings_.ConnectionString);
        if (base->findTable(table_->text()))
            cableColumns_ = base->read(table_->text()).columns;
    } catch (const Error&) {
        // The book then offers no column of the base, and its journal tells why.
    }
}

void CableBasePage::checkColumns()
{
    const TOptionZVCCable shown = opened();
    QStringList columns;
    try {
        const ReportedCableBase reported(shown);
        // A permanent base that is not open raises no error by itself; throwing here sends it to
        // the same message as a failed connection.
        if (!reported.base())
            throw Error(tr("Erreur de connexion à la base de données"));
        if (reported.base()->findTable(shown.NomTableCable))
            columns = reported.base()->read(shown.NomTableCable).columns;
    } catch (const Error&) {
        AfficherMessage(tr("Erreur de connexion à la base de données: \rImpossible d'obtenir le "
                           "nom des colonnes\r\rChaîne de connexion: \r") +
                        maskPasswords(shown.ConnectionString));
        return;
    }
    if (columns.isEmpty())
        return;
    AfficherMessage(columnListing(shown.NomTableCable, columns), MessageKind::Information);
    // Gathers the faulty names so that the user gets one warning for the whole table rather than
    // one for each column.
    QString invalid;
    for (const QString& column : columns) {
        const ColumnNameCheck check = VerifierNomColonne(column);
        if (check != ColumnNameCheck::valid)
            invalid += column + ": " + TexteValiditeColonne(check) + "\r";
    }
    if (!invalid.isEmpty()) {
        AfficherMessage(tr("Certains noms de colonne ne sont pas valides: \r\r") + invalid + "\r" +
                        tr("Il est FORTEMENT conseillé de les modifier") + "." + "\r" +
                        tr("L'utilisation de cette base de donnée est donc FORTEMENT "
                           "déconseillé") +
                        ".");
    }
}

void CableBasePage::report()
{
    // Uses the page's settings as shown, although with the start box ticked the base read is the
    // permanent one already open.
    JournalRapportBaseCables(opened());
}

void CableBasePage::apply()
{
    // settings() builds on settings_, so this folds the widgets into the copy that later calls
    // start from.
    settings_ = settings();
    options_.UseTrabel = used();
    // Stored before the permanent bases are reopened, since OuvrirBasesPermanentes() receives only
    // the two flags and not the settings.
    EcrireOptionZVCCable(settings_);
    FermerBasesPermanentes();
    OuvrirBasesPermanentes(options_.UseDusquel, options_.UseTrabel);
    changed_ = false;
    readColumns();
    // Emitted last, so that listeners find changed() cleared and cableColumns() already read
    // again.
    emit applied();
}

} // namespace quimbel
