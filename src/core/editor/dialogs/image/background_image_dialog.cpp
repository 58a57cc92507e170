/*
 * Edits a background picture in place: typed values, nudges, a chosen file or a scan change the
 * TImageAP that the site hands out, and the fields are then filled again from it. FolioPictureSite
 * opens one Edit at the first call of picture() and holds it until apply keeps it or reject
 * discards it. Fields and picture may differ while the user types; refreshWindow brings them
 * together with applyFields, then showFields, then a repaint. PropOrigine, the width over the
 * height, ties the two sizes when proportions are kept.
 */
#include "core/editor/dialogs/image/background_image_dialog.h"

#include "core/editor/dialogs/image/scan_settings_dialog.h"
#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/desktop/scanner.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_checks.h"
#include "core/model/document/folio_document.h"
#include "core/widgets/controls/number_field.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace quimbel {

namespace {

// As hundredths this is 10,000,000, well within an int.
constexpr double largestMillimetres = 100000;
/// Beyond these, a strip is too thin for one side to drive the other.
constexpr double smallestProportion = 0.01;
constexpr double largestProportion = 100;
constexpr int repeatMilliseconds = 100;
constexpr int nudgesPerValue = 4;
constexpr int nudgeWidth = 56;
// In hundredths of a millimetre: 1 mm and 0.05 mm, each way. The order matters, as nudge finds the
// step again from the button's tag.
constexpr std::array<int, nudgesPerValue> nudgeSteps = {-100, -5, 5, 100};

QString missingText(const QString& path)
{
    return path + tr(": Fichier non trouvé");
}

QString millimetres(int hundredths)
{
    // Drops the zeros at the end, and the point if nothing is left behind it: 1250 gives 12.50,
    // then 12.5, and 100 gives 1.00, then 1.
    return QString::number(hundredths / 100.0, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

/// The picture of a folio document, changed within one edit that is open from the start: what
/// the window shows is the document itself.
class FolioPictureSite : public BackgroundPictureSite {
public:
    explicit FolioPictureSite(EditorHost& host) : host_(host) {}

    QWidget* widget() const override { return host_.widget(); }
    TImageAP& picture() override { return edit().document().NewImageAP; }
    QString documentPath() const override { return host_.document().FileName; }
    TPoint origin() const override { return host_.document().settings().Origine; }
    void refresh() override { host_.Rafraichir(); }

    void keep() override
    {
        // The commit must come before the reset, which on its own undoes the changes, as in
        // discard. A later call of picture() would open a new edit.
        edit().commitIfChanged();
        edit_.reset();
    }
    void discard() override { edit_.reset(); } // Undoes every change, a removal included.

private:
    // Opens the edit on first use and then returns the same one, so that all the changes of a
    // session fall into one undo step.
    Edit<EditorHost>& edit()
    {
        if (!edit_)
            edit_.emplace(host_, tr("Image d'arrière plan"));
        return *edit_;
    }

    EditorHost& host_;
    std::optional<Edit<EditorHost>> edit_;
};

} // namespace

TDlg21::TDlg21(EditorHost& host) : TDlg21(std::make_unique<FolioPictureSite>(host)) {}

// The base class is built before site_, so site->widget() is read before the pointer is moved
// from.
TDlg21::TDlg21(std::unique_ptr<BackgroundPictureSite> site)
    : FormDialog(site->widget(), "Dlg21", tr("Image d'arrière plan")), site_(std::move(site)),
      scanner_(std::make_unique<Scanner>())
{
    setHelpTopic("dlg21_ImageAP");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    site_->picture(); // The edit opens before anything is shown.

    const Form columns = form().row();
    pages_ = columns.pageTree("JPP");
    addFilePage(pages_->page(tr("Fichier")));
    addAxisPage(pages_->page(tr("Horizontal")), true);
    addAxisPage(pages_->page(tr("Vertical")), false);
    // A short screen scrolls the pages down, never sideways.
    ensurePolished();
    pages_->setMinimumWidth(pages_->sizeHint().width() +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    const Form side = columns.column();
    preview_ =
        side.add(new TScrollBoxPaint([this](QPainter& painter) {
                     const Picture& shown = picture().Gra();
                     if (shown.size().isEmpty())
                         return;
                     const QRectF area = preview_->area();
                     const QSizeF own = shown.size();
                     // Shrinks a large picture to the area but never enlarges a small one. A
                     // picture of 800 x 600 in an area of 260 x 200 is drawn at 260 x 195, and one
                     // of 100 x 50 stays as it is.
                     QRectF target({}, own.scaled(own.boundedTo(area.size()), Qt::KeepAspectRatio));
                     target.moveCenter(area.center());
                     shown.paint(painter, target);
                 }),
                 "Image");
    preview_->setMinimumSize(260, 200);
    side.button(
        "BtnApercu", tr("Aperçu / Rafraîchir"), [this] { refreshWindow(); }, "view-refresh");
    side.banner(tr("Rappel:") + ' ' +
                tr("Cette image n'est pas incluse dans le schéma, mais peut toutefois "
                   "s'imprimer ( option )."))
        ->setWordWrap(true);

    showFields();
    // Takes the proportion from the stored size, which the user may have changed earlier. Without
    // a file or a height PropOrigine stays 0, and keepProportions then does nothing.
    if (picture().FichierExiste() && picture().Height > 0)
        PropOrigine = double(picture().Width) / picture().Height;
    refreshPreview();
}

TDlg21::~TDlg21() = default;

void TDlg21::addFilePage(const Form& page)
{
    const Form file = page.group(tr("Fichier"));
    path_ = file.text("EditF", {}).transient();
    name_ = file.label().named("LabF");
    const Form existing = file.row(tr("Existant:"));
    existing.button(
        "BtnParcourir", tr("Parcourir..."), [this] { browse(); }, "document-open");
    existing.stretch();
    const Form scanning = file.row(tr("Scanner:"));
    scanning.button(
        "BtnScanner", tr("Scanner..."), [this] { scan(); }, "scanner");
    scanning.stretch();
    sources_ = file.combo("CBTwain", tr("Source")).transient();
    sources_->addItems(scanner_->sources());
    sources_->setEnabled(scanner_->available());
    file.button(
        "BtnSupprimer", tr("Supprimer"), [this] { remove(); }, "edit-delete");
    shown_ = file.check("CB1", tr("Afficher l'image")).transient();
}

void TDlg21::addAxisPage(const Form& page, bool horizontal)
{
    const Form group = page.group(horizontal ? tr("Horizontal") : tr("Vertical"));
    const NumberOptions options{.max = largestMillimetres, .decimals = 2, .unit = tr("mm")};
    TSaisieNombre* position =
        group.number(horizontal ? "SN1" : "SN2", tr("Position"), options).transient();
    // Position takes tags 1 to 4 across and 5 to 8 down; the sizes below take 9 to 12 and 13 to
    // 16. nudge relies on these blocks of four.
    addNudges(group.row(), horizontal ? 1 : 5);
    TSaisieNombre* size =
        group.number(horizontal ? "SN3" : "SN4", tr("Taille"), options).transient();
    addNudges(group.row(), horizontal ? 9 : 13);
    (horizontal ? left_ : top_) = position;
    (horizontal ? width_ : height_) = size;
    if (horizontal)
        proportional_ = group.check("CBProp", tr("Garder les proportions d'origine")).transient();
    sizes_.push_back(group.label().named(horizontal ? "LabTailleH" : "LabTailleV"));
}

void TDlg21::addNudges(const Form& row, int firstTag)
{
    for (int index = 0; index < nudgesPerValue; ++index) {
        const int tag = firstTag + index;
        const int step = nudgeSteps[index];
        const QString shown = (step > 0 ? "+" : "") + millimetres(step);
        QPushButton* button =
            row.button(QString("SB%1").arg(tag), shown, [this, tag] { nudge(tag); });
        button->setToolTip(shown + " mm");
        button->setMinimumWidth(0);
        button->setMaximumWidth(nudgeWidth);
        // A button held down goes on nudging, ten times a second.
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(repeatMilliseconds);
        button->setAutoRepeatInterval(repeatMilliseconds);
    }
    row.stretch();
}

TImageAP& TDlg21::picture() const
{
    return site_->picture();
}

// Fills the controls from the picture, so any typed value that applyFields has not yet taken is
// overwritten.
void TDlg21::showFields()
{
    const TImageAP& shown = picture();
    left_->setHundredths(shown.Left);
    top_->setHundredths(shown.Top);
    width_->setHundredths(shown.Width);
    height_->setHundredths(shown.Height);
    for (TSaisieNombre* field : {left_, top_, width_, height_})
        field->SetValeursHint(field->ValeurR());
    shown_->setChecked(shown.Visible);
    proportional_->setChecked(shown.Prop_Garder);
    path_->setText(shown.Fichier);
    name_->setText(QFileInfo(shown.Fichier).fileName());
    showSizes();
}

void TDlg21::showSizes()
{
    const TImageAP& shown = picture();
    const QString text = shown.FichierExiste()
                             ? millimetres(shown.Width) + " x " + millimetres(shown.Height) + " mm"
                             : tr("Taille");
    for (QLabel* size : sizes_)
        size->setText(text);
}

void TDlg21::refreshPreview()
{
    preview_->setVisible(!picture().Gra().size().isEmpty());
    preview_->viewport()->update();
}

/// False, each field telling its own fault, while a number is not valid.
bool TDlg21::applyFields()
{
    // All the numbers are checked before the first one is stored, so a bad field leaves the
    // picture untouched.
    if (!validateFields())
        return false;
    TImageAP& changed = picture();
    changed.Left = left_->hundredths();
    changed.Top = top_->hundredths();
    changed.Width = width_->hundredths();
    changed.Height = height_->hundredths();
    changed.Visible = shown_->isChecked();
    changed.Prop_Garder = proportional_->isChecked();
    // takeFile has already stored the path it loaded, so only a path typed by hand is loaded here.
    if (changed.Fichier != path_->text()) {
        changed.Fichier = path_->text();
        changed.ChargerFichier(false);
    }
    // Only a warning: the other values stay applied and the result is still true.
    if (!changed.Fichier.isEmpty() && !QFileInfo::exists(changed.Fichier))
        AfficherMessage(missingText(changed.Fichier));
    if (changed.Prop_Garder) {
        // The third page is the vertical one. While it is shown the height drives the width; on
        // the other two the width drives the height.
        const bool vertical = pages_->currentPage() == pages_->widget(2);
        keepProportions(!vertical);
    }
    return true;
}

// With PropOrigine at 1.5, a width of 15000 gives a height of 10000, and a height of 8000 gives a
// width of 12000. The lower bound also stops the 0 left by remove(), which would otherwise be a
// divisor.
void TDlg21::keepProportions(bool fromWidth)
{
    if (PropOrigine < smallestProportion || PropOrigine > largestProportion)
        return;
    TImageAP& changed = picture();
    if (fromWidth)
        changed.Height = int(std::lround(changed.Width / PropOrigine));
    else
        changed.Width = int(std::lround(changed.Height * PropOrigine));
}

void TDlg21::refreshWindow()
{
    // If a number is not valid, nothing is applied and showFields puts the picture's own values
    // back.
    applyFields();
    showFields();
    site_->refresh();
    refreshPreview();
}

void TDlg21::browse()
{
    const QString folder = QFileInfo(site_->documentPath()).absolutePath();
    const auto path =
        chooseFileToOpen(this, {.filter = tr("Images  BMP, JPG, PNG, SVG|*.bmp;*.jpg;*.png;*.svg"),
                                .folder = picture().FichierExiste() ? QString() : folder,
                                .fileName = path_->text()});
    if (!path)
        return;
    path_->setText(*path);
    // Ticked before takeFile, which copies the box into Visible.
    shown_->setChecked(true);
    takeFile(*path, true);
    refreshWindow();
}

/// Loads the file as the picture, at the document's origin.
void TDlg21::takeFile(const QString& path, bool atScreenSize)
{
    if (!QFileInfo::exists(path)) {
        AfficherMessage(missingText(path));
        return;
    }
    TImageAP& changed = picture();
    changed.Fichier = path;
    // A file that fails to load leaves the position, the visibility and PropOrigine as they were.
    if (!changed.ChargerFichier(atScreenSize))
        return;
    changed.FichierValide = true;
    const TPoint origin = site_->origin();
    changed.Left = origin.X;
    changed.Top = origin.Y;
    changed.Visible = shown_->isChecked();
    if (changed.Height > 0)
        PropOrigine = double(changed.Width) / changed.Height;
    showFields();
}

std::optional<QString> TDlg21::scanTarget()
{
    QString target = path_->text();
    if (!target.isEmpty() && QFileInfo::exists(target)) {
        if (!confirm(target + tr(": Ce fichier existe déjà\rVoulez vous l'écraser ?")))
            return std::nullopt;
    } else if (target.isEmpty()) {
        // Beside the document; a document never saved gives a bare name.
        const QString document = site_->documentPath();
        const QFileInfo info(document);
        target = document.isEmpty() ? QStringLiteral(".bmp")
                                    : info.dir().filePath(info.completeBaseName() + ".bmp");
    }
    if (!target.contains('/'))
        target = QDir(QDir::tempPath()).filePath(target);
    path_->setText(target);
    return target;
}

void TDlg21::scan()
{
    if (!scanner_->available() || scanner_->sources().isEmpty()) {
        AfficherMessage(tr("Aucun scanner compatible TWAIN n'est installé"),
                        MessageKind::Information);
        return;
    }
    const auto target = scanTarget();
    if (!target)
        return;
    try {
        const std::unique_ptr<ScannerSession> session = scanner_->open(sources_->currentIndex());
        if (!ScanSettingsDialog(this, *session, sources_->currentText()).run())
            return;
        const std::optional<ScannedPicture> scanned = session->acquire();
        if (scanned && scanned->image.save(*target, "BMP")) {
            shown_->setChecked(true);
            takeFile(*target, false);
            // Scaling by the scanner's resolution changes the size that takeFile has just shown.
            // The proportion is therefore worked out again, and the fields are filled before
            // refreshWindow, which would otherwise write the earlier size back from them.
            picture().MettreAEchelle(scanned->resolutionX, scanned->resolutionY);
            if (picture().Height > 0)
                PropOrigine = double(picture().Width) / picture().Height;
            showFields();
            refreshWindow();
        }
    } catch (const Error&) {
        AfficherMessage(tr("Erreur Scanner (Interface TWAIN)"));
    }
    refreshPreview();
}

void TDlg21::remove()
{
    path_->clear();
    picture().AnnulerParUtilisateur();
    // Zero stands for no known proportion, so keepProportions leaves the sizes alone until another
    // picture is loaded.
    PropOrigine = 0;
    showFields();
    refreshPreview();
    site_->refresh();
}

void TDlg21::nudge(int tag)
{
    // Tag 10 gives 9 % 4 = 1, the step of -5, and below 9 / 4 = 2, the width. The step is added to
    // the picture's value, not to what is typed in the field.
    const int step = nudgeSteps[(tag - 1) % nudgesPerValue];
    TImageAP& changed = picture();
    switch ((tag - 1) / nudgesPerValue) {
    case 0:
        changed.Left += step;
        break;
    case 1:
        changed.Top += step;
        break;
    case 2:
        changed.Width += step;
        if (changed.Prop_Garder)
            keepProportions(true);
        break;
    default:
        changed.Height += step;
        if (changed.Prop_Garder)
            keepProportions(false);
        break;
    }
    showFields();
    site_->refresh();
    refreshPreview();
}

// Accepts an empty path too, after telling the user that no picture is defined.
bool TDlg21::validate()
{
    if (path_->text().isEmpty())
        AfficherMessage(tr("Aucune image d'arrière-plan n'est donc définie."),
                        MessageKind::Information);
    return true;
}

void TDlg21::apply()
{
    // With an empty path the fields are not read, and the picture is kept as the last change left
    // it.
    if (!path_->text().isEmpty())
        applyFields();
    site_->keep();
    site_->refresh();
}

void TDlg21::reject()
{
    // The document is restored first, so that the refresh draws the picture as it was before the
    // dialog.
    site_->discard();
    site_->refresh();
    FormDialog::reject();
}

} // namespace quimbel
