/*
 * Provides the dialog of web links for the product family, plus the contact address, the second
 * publisher's site and the contact mail used around it. Buttons get callbacks from opening(),
 * which holds a ready address, or openingPage(), which looks a product page up at the click. Small
 * row helpers keep the buttons and descriptions aligned across pages. Two addresses can be
 * replaced in the "Web" section of the common settings file.
 */
#include "core/editor/online/internet_resources_dialog.h"

#include "core/editor/online/mail_sending.h"
#include "core/editor/online/web_links.h"
#include "core/formats/online/mail_options.h"
#include "core/foundation/desktop/help.h"
#include "core/foundation/desktop/system_info.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"

#include <QUrl>

namespace quimbel {

namespace {

// A key left blank counts as not set and gives the fallback. The settings file object is made anew
// at each call.
QString webValue(const QString& key, const QString& fallback)
{
    const QString value = TCAOIniFile(CheminCommunIni()).ReadString("Web", key);
    return value.isEmpty() ? fallback : value;
}

// The callback owns its address. An Error raised while opening the link is shown as a message, so
// it does not leave the click handler; other exceptions pass through.
Callback opening(QString address)
{
    return [address = std::move(address)] {
        try {
            OuvrirLienInternet(address);
        } catch (const Error& error) {
            AfficherMessage(error.message(), MessageKind::Error);
        }
    };
}

Callback openingPage(const QString& key)
{
    // Copies the key and asks for the page address at the click, not when the dialog is built; the
    // inner callback is made and called at once.
    return [key] { opening(productPage(key))(); };
}

/// Product buttons line up, their descriptions beside them.
constexpr int productButtonWidth = 120;

// Leaves the button at its natural width, for rows of several buttons without descriptions.
void productButton(Form row, const QString& name, const QString& caption, Callback clicked)
{
    row.button(name, caption, std::move(clicked), "internet-web-browser");
}

// One line of a product table: button, then description. An empty name means a product without a
// button, and clicked is then ignored.
void productRow(Form page, const QString& name, const QString& caption, const QString& text,
                Callback clicked)
{
    Form row = page.row();
    if (name.isEmpty()) {
        // An empty label of the button's width keeps this description in line with those of the
        // other rows.
        row.label().get()->setFixedWidth(productButtonWidth);
    } else {
        row.button(name, caption, std::move(clicked), "internet-web-browser")
            ->setFixedWidth(productButtonWidth);
    }
    row.label(text);
    row.stretch();
}

// Major 5, minor 2 and letter b give "Version 5.2b", as on the information dialog.
QString versionText()
{
    const TVersionLogiciel& version = VersionActive();
    return tr("Version ") + QString("%1.%2").arg(version.Haute).arg(version.Basse) +
           version.LettreVersion;
}

} // namespace

QString contactAddress()
{
    return webValue("contact", "contact@" + QUrl(companySite()).host().remove("www."));
}

// Falls back to the company site, so the buttons that use it still have an address when the key is
// not set.
QString secondPublisherSite()
{
    return webValue("editeur2", companySite());
}

// The message travels through the shared object behind OptionEnvoiMail(): the sending call
// receives only the method. The options are initialised first and the fields filled in afterwards.
void EnvoyerMailContact()
{
    InitOptionEnvoiMail();
    TOptionEnvoiMail& options = OptionEnvoiMail();
    options.aTo = contactAddress();
    options.Corps = tr("< Votre message >");
    options.Sujet = NomLogiciel() + " ( " + versionText() + " )";
    options.SenderName = NomUtilisateur();
    EnvoyerMailSelonMethode(int(TMethodeEnvoiMail::tmMAPI));
}

// openUpdate may be empty, which disables the update button. downloadsPage is a page key for
// productPage(), not an address.
TDlgInternetZV::TDlgInternetZV(QWidget* parent, std::function<void(QWidget*)> openUpdate,
                               QString downloadsPage)
    : FormDialog(parent, "DlgInternetZV", tr("Ressources Internet")),
      openUpdate_(std::move(openUpdate)), downloadsPage_(std::move(downloadsPage))
{
    setCloseOnly();
    buildSitePage(addPage(tr("Site Internet officiel"), "internet-web-browser"));
    buildSchematicPage(addPage(tr("Logiciel Zarvel"), "applications-engineering"));
    buildElectronicsPage(addPage(tr("Logiciels d'électronique"), "applications-science"));
    buildCompanyPage(addPage(tr("Veltrano"), "go-home"));
    buildTrainingPage(addPage(tr("Formation"), "applications-education"));
}

void TDlgInternetZV::buildSitePage(Form page)
{
    page.info("LabSite", tr("Site Internet officiel"), productSite());
    Form row = page.row();
    productButton(row, "BtnSite", productSite(), opening(productSite()));
    productButton(row, "BtnNews", tr("Les dernières nouvelles"), openingPage("news"));
    row.stretch();
    page.stretch();
}

// Shared by the schematic and electronics pages. Contact goes through ContacterAuteur() here,
// while the company page calls EnvoyerMailContact().
void TDlgInternetZV::addContactAndForum(Form row)
{
    row.button(
        "BtnContact", tr("Contact"), [] { ContacterAuteur(); }, "mail-message-new");
    productButton(row, "BtnForum", tr("Forums"), opening(forumAddress()));
}

void TDlgInternetZV::buildSchematicPage(Form page)
{
    // The key chooses the page and need not be unique: the first three products share one, so
    // their buttons open the same page.
    const struct {
        const char* name;
        const char* caption;
        const char* label;
        const char* key;
    } products[] = {
        {"BtnZarvel", "Zarvel", "Zarvel: Schéma électrotechnique", "zarvel"},
        {"BtnPlenor", "Plenor", "Plenor: Conception de symbole", "zarvel"},
        {"BtnOmbrix", "Ombrix", "Ombrix: Gestion des symboles", "zarvel"},
        {"BtnMokran", "Mokran", "Mokran: Dessin de l'armoire", "mokran"},
        {"BtnBravik", "Bravik", "Bravik: Macro, importation DXF", "bravik"},
    };
    for (const auto& product : products) {
        productRow(page, product.name, tr(product.caption), tr(product.label),
                   openingPage(product.key));
    }
    Form row = page.row();
    addContactAndForum(row);
    // Calling an empty std::function would throw, so the button is enabled only when an update
    // function was given.
    row.button(
           "BtnMAJ", tr("Mise à jour"), [this] { openUpdate_(this); }, "system-software-update")
        .enabled(bool(openUpdate_));
    // The downloads and video buttons both open the page passed to the constructor.
    productButton(row, "BtnTelechargement", tr("Téléchargements"), openingPage(downloadsPage_));
    productButton(row, "BtnVideo", tr("Vidéo "), openingPage(downloadsPage_));
    row.stretch();
    page.stretch();
}

void TDlgInternetZV::buildElectronicsPage(Form page)
{
    page.heading(tr("Logiciels Lurvex, Haptil, Sorvig, Quensel"));
    productRow(page, "BtnLurvex", tr("Lurvex"), tr("Lurvex: Schéma électronique"),
               openingPage("lurvex"));
    productRow(page, "BtnHaptil", tr("Haptil"), tr("Haptil: Circuit imprimé"),
               openingPage("haptil"));
    // No name and no callback: this product gets a description but no button.
    productRow(page, {}, {}, tr("Fadrom: Conception d'empreinte"), {});
    productRow(page, "BtnSorvig", tr("Sorvig"), tr("Sorvig: Simulation analogique et digitale"),
               opening(secondPublisherSite()));
    productRow(page, "BtnQuensel", tr("Quensel"), tr("Quensel: Usinage numérique"),
               openingPage("quensel"));
    Form row = page.row();
    addContactAndForum(row);
    row.stretch();
    page.stretch();
}

void TDlgInternetZV::buildCompanyPage(Form page)
{
    page.heading(tr("Société Veltrano"));
    productRow(page, "BtnSociete", tr("Veltrano"), tr("Site internet"), opening(companySite()));
    productRow(page, "BtnAchat", tr("Veltrano"), tr("Achat en ligne"), opening(companySite()));
    Form mail = page.row();
    // Given the product width by hand, because the button is made outside productRow() and must
    // still line up with the rows above.
    mail.button(
            "BtnMail", tr("Contact"), [] { EnvoyerMailContact(); }, "mail-message-new")
        ->setFixedWidth(productButtonWidth);
    mail.label(tr("Mail"));
    mail.stretch();
    page.stretch();
}

void TDlgInternetZV::buildTrainingPage(Form page)
{
    productRow(page, "BtnFormation", tr("Veltrano"), tr("Formation sur Zarvel"),
               opening(companySite()));
    // A text-only row, aligned under the description above it.
    productRow(page, {}, {}, tr("Contact"), {});
    page.stretch();
}

} // namespace quimbel
