/*
 * Lays out three tabs of controls over a PdfSettings owned by the caller. Most controls are bound
 * directly to a field of it. Compression and the lost password flag do not map to one control, so
 * apply settles them by hand. The flag matters beyond the dialog: PdfPage refuses to generate an
 * encrypted file while it is set.
 */
#include "core/editor/dialogs/output/print/pdf_properties_dialog.h"

#include "core/formats/pdf/pdf_settings.h"

namespace quimbel {

PdfPropertiesDialog::PdfPropertiesDialog(QWidget* parent, PdfSettings& settings, Page first)
    : FormDialog(parent, "PdfProperties", tr("Propriétés avancées du fichier PDF")),
      settings_(settings)
{
    // The tabs must be added in the order of the Page enumeration, because its values serve as
    // indexes here and in apply.
    addGeneral(addTab(tr("Général")));
    addInformation(addTab(tr("Information")));
    addProtection(addTab(tr("Protection")));
    pages()->setCurrentIndex(first);
}

void PdfPropertiesDialog::addGeneral(const Form& page)
{
    const Form file = page.group(tr("Fichier"));
    // Not bound, because the setting is more than a yes or no: the box shows only whether there is
    // compression, and apply turns it back into a value.
    compressed_ = file.check("Compressed", tr("Compresser le contenu"),
                             settings_.compression != PdfCompression::None);
    file.check("Outlines", tr("Créer un signet par folio")).bind(settings_.outlines);
    // These labels carry no values of their own, unlike those of InputMode below, so their order
    // counts.
    file.combo("PageMode", tr("À l'ouverture"),
               {tr("Pages seules"), tr("Signets"), tr("Vignettes"), tr("Plein écran")})
        .bind(settings_.pageMode);

    // The list below does not offer ConvertToWatermark, so a setting that holds it is brought to
    // the nearest entry before the binding.
    if (settings_.inputMode == PdfInputMode::ConvertToWatermark)
        settings_.inputMode = PdfInputMode::UseAsWatermark;
    const Form input = page.group(tr("Combiner avec un autre fichier PDF"));
    input
        .combo("InputMode", tr("Mode"),
               {{PdfInputMode::Ignore, tr("Ne pas combiner")},
                {PdfInputMode::Append, tr("Ajouter les folios à sa suite")},
                {PdfInputMode::UseAsWatermark, tr("Placer sa première page en filigrane")}})
        .bind(settings_.inputMode);
    input.file("InputFile", tr("Fichier"), {.filter = tr("Fichier Adobe PDF PDF|*.pdf")})
        .bind(settings_.inputFile);
}

void PdfPropertiesDialog::addInformation(const Form& page)
{
    const TextOptions line{.width = 45, .anyCharacter = true};
    PdfInformation& texts = settings_.information;
    page.text("Title", tr("Titre"), line).bind(texts.title);
    page.text("Subject", tr("Sujet"), line).bind(texts.subject);
    page.text("Keywords", tr("Mots clés"), line).bind(texts.keywords);
    page.text("Author", tr("Auteur"), line).bind(texts.author);
    page.text("Producer", tr("Producteur"), line).bind(texts.producer);
}

void PdfPropertiesDialog::addProtection(const Form& page)
{
    PdfProtection& rights = settings_.protection;
    if (rights.passwordLost)
        page.banner(tr("Les mots de passe n'ont pas pu être conservés: saisissez-les à nouveau."));

    const Form group = page.checkGroup("Encrypted", tr("Chiffrer le fichier"));
    group.box().bind(rights.encrypted);
    // The standard PDF encryption with 40 or 128 bit keys uses at most 32 bytes of a password.
    const TextOptions secret{.maxLength = 32, .anyCharacter = true, .password = true};
    group.text("UserPassword", tr("Mot de passe d'ouverture"), secret).bind(rights.userPassword);
    group.text("OwnerPassword", tr("Mot de passe du propriétaire"), secret)
        .bind(rights.ownerPassword);
    group.combo("KeyLength", tr("Clé"), {tr("40 bits"), tr("128 bits")}).bind(rights.keyLength);
    group.check("AllowPrinting", tr("Autoriser l'impression")).bind(rights.allowPrinting);
    group.check("AllowChanging", tr("Autoriser la modification")).bind(rights.allowChanging);
    group.check("AllowCopying", tr("Autoriser la copie")).bind(rights.allowCopying);
    group.check("AllowForms", tr("Autoriser le remplissage des formulaires"))
        .bind(rights.allowForms);
}

void PdfPropertiesDialog::apply()
{
    // A ticked box keeps the kind of compression already set and picks FastFlate only when there
    // was none. Unticking the box, giving OK, then ticking it again therefore ends with FastFlate,
    // whatever the kind was before.
    if (!compressed_->isChecked())
        settings_.compression = PdfCompression::None;
    else if (settings_.compression == PdfCompression::None)
        settings_.compression = PdfCompression::FastFlate;

    // An OK given on another page is no wish to do without the passwords.
    PdfProtection& rights = settings_.protection;
    // OK on the protection tab clears the flag even with empty passwords, which accepts them as
    // they are. OK on the general tab with no opening password leaves it set, so
    // PdfPage::hasPasswords still answers no.
    if (pages()->currentIndex() == protection || !rights.userPassword.isEmpty())
        rights.passwordLost = false;
}

} // namespace quimbel
