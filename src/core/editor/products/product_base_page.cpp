/*
 * Lets the user edit how the program uses the product base. The constructor fills the widgets from
 * the stored settings and the editor options, and `configure` puts a newly chosen connection into
 * the page's own copy. Changes set a flag and, once startReminding has been called, show a
 * reminder. `apply` writes the copy, reopens the permanent bases and emits `applied`.
 */
#include "core/editor/products/product_base_page.h"

#include "core/editor/dialogs/product/data_link_dialog.h"
#include "core/editor/products/database_connection.h"
#include "core/editor/products/database_messages.h"
#include "core/editor/products/permanent_bases.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/options/editor_options.h"
#include "core/widgets/form/form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quimbel {
namespace {

constexpr int memoLines = 5;

} // namespace

ProductBasePage::ProductBasePage(EditorOptions& options, const QString& reminder,
                                 const std::function<void()>& saveAndClose)
    : options_(options), reminder_(reminder), settings_(LireOptionZVBProduit())
{
    const Form page(this);
    // Created first, as the widgets below are enabled by it.
    use_ = page.check("CBZVB", tr("Utiliser la base de données des produits ( BdD Produit )"),
                      options_.UseDusquel);
    const Form base = page.group(tr("Base de données"));
    classTable_ = base.text("EditTable", tr("Nom de la table des classes"),
                            {.value = settings_.NomTableClasse})
                      .enabledBy(use_);
    base.button("BtnConfig", tr("Configurer..."), [this] { configure(); }).enabledBy(use_);
    connection_ = base.memo("Memo1", {}, {.lines = memoLines, .readOnly = true}).enabledBy(use_);
    // Leaves the height of six text lines: the five shown and one to spare.
    connection_->setMaximumHeight(connection_->fontMetrics().lineSpacing() * (memoLines + 1));
    base.label(tr("Utilisation de la base dans les champs des symboles")).enabledBy(use_);
    connectAtStart_ = base.check("CBZVB1", tr("Activer la connexion au lancement de Zarvel"),
                                 settings_.BasePermanente.Active)
                          .enabledBy(use_);
    state_ = page.label().named("LabValidation");
    const Form buttons = page.row();
    buttons.stretch();
    // The button exists only with a callback and runs just that; it does not call `apply` itself.
    if (saveAndClose)
        buttons.button("BtnSauveZVB", tr("Sauver et fermer ce dialogue"), saveAndClose);
    buttons.button("BtnAppliquerZVB", tr("Appliquer"), [this] { apply(); });
    page.stretch();
    AfficherOptionConnexion(settings_, *connection_);

    // Connected after the widgets have their first values, so filling the page does not count as a
    // change.
    connect(use_, &QCheckBox::toggled, this, [this] {
        markChanged();
        showState();
    });
    connect(classTable_, &QLineEdit::textEdited, this, [this] { markChanged(); });
    connect(connectAtStart_, &QCheckBox::toggled, this, [this] { markChanged(); });
    showState();
}

void ProductBasePage::startReminding()
{
    // May toggle the box and so mark the page as changed. The flag is therefore cleared after it,
    // and reminding starts last, so that restoring the box is not taken for the user's change.
    use_->setChecked(options_.UseDusquel);
    changed_ = false;
    reminding_ = true;
    showState();
}

bool ProductBasePage::used() const
{
    return use_->isChecked();
}

void ProductBasePage::configure()
{
    // Cancelling leaves the connection, the format and the changed flag as they were.
    DataLinkDialog dialog(window(), settings_.ConnectionString);
    if (!dialog.run())
        return;
    settings_.ConnectionString = dialog.connectionString();
    settings_.TypeFormatage = dialog.format();
    AfficherOptionConnexion(settings_, *connection_);
    markChanged();
    showState();
}

void ProductBasePage::markChanged()
{
    changed_ = true;
    if (reminding_)
        MessageAppliquerConfigurationBase(reminder_);
}

void ProductBasePage::showState()
{
    state_->setText(used()
                        ? tr("Base de données: %1").arg(NomFichierBase(settings_.ConnectionString))
                        : tr("Base de données non utilisée"));
}

void ProductBasePage::apply()
{
    // The table name and the start-up box are read from their widgets here; the connection and its
    // format are already in `settings_` since `configure`.
    settings_.NomTableClasse = classTable_->text();
    settings_.BasePermanente.Active = connectAtStart_->isChecked();
    options_.UseDusquel = used();
    // Must come before the bases are opened, because OuvrirBasesPermanentes reads the settings
    // from the options file and not from this page.
    EcrireOptionZVBProduit(settings_);
    FermerBasesPermanentes();
    OuvrirBasesPermanentes(options_.UseDusquel, options_.UseTrabel);
    changed_ = false;
    // Sent last, so listeners find the new connections in place and `changed` already false.
    emit applied();
}

} // namespace quimbel
