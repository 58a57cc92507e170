/*
 * Shows the opening dialog, where the user starts a new project, opens one, picks a recent one,
 * asks for help or leaves. The constructor stacks header, buttons and recent projects from top to
 * bottom. Those choices all end in choose(), which records the action and accepts the dialog, so
 * the caller reads ActionIntro afterwards and does the work itself. The paths of the recent
 * projects are filled in only when the dialog is shown, because they are shortened to the width
 * then available.
 */
#include "project_printer/window/start_dialog.h"

#include "core/editor/online/info_dialog.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/form/form.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QMouseEvent>

namespace quimbel::tessup {
namespace {

constexpr QSize clientSize{1121, 723};
constexpr int headerHeight = 137;
constexpr int pictureSide = 300;
constexpr int buttonWidth = 200;
constexpr int buttonHeight = 50;
const QColor headerBlue = QColor(135, 206, 235);
const QColor pictureCaption = QColor(0, 128, 128);

/// A label that acts when clicked.
class ClickableLabel : public QLabel {
public:
    // The function must not be empty, as a left click calls it without a test.
    ClickableLabel(const QString& name, std::function<void()> clicked)
        : clicked_(std::move(clicked))
    {
        setObjectName(name);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Acts on the press, not on the release; the other buttons do nothing.
        if (event->button() == Qt::LeftButton)
            clicked_();
    }

private:
    std::function<void()> clicked_;
};

QFont boldFont(int pixels, bool italic = false)
{
    QFont font("Liberation Sans");
    // Sizes are in pixels, not points, so that the text keeps its proportion to the fixed heights
    // used here, such as 51 within the header's 137.
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

} // namespace

TDlgIntro::TDlgIntro(QWidget* parent, const TOption& options) : QDialog(parent), options_(options)
{
    setObjectName("DlgIntro");
    setWindowTitle("Tessup");
    auto* layout = new QVBoxLayout(this);
    // No margin at the sides or the top, so the coloured header reaches the edges of the dialog;
    // the body below sets its own 24 pixels.
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(buildHeader());
    auto* body = new QWidget;
    layout->addWidget(body);
    const Form form(body);
    body->setContentsMargins(24, 12, 24, 0);
    buildButtons(form);
    buildRecent(form);
    resize(clientSize);
}

QWidget* TDlgIntro::buildHeader()
{
    auto* header = new QWidget;
    header->setObjectName("PanEnTete");
    // Without this a plain child widget does not paint its background, and the palette colour set
    // below would not show.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, headerBlue);
    header->setPalette(palette);
    header->setFixedHeight(headerHeight);
    const Form form(header);
    header->setContentsMargins(24, 12, 24, 12);
    const Form row = form.row();
    QLabel* name = row.label("Tessup");
    name->setFont(boldFont(51, true));
    row.stretch();
    const Form right = row.column();
    QLabel* unicode = right.label(tr("Unicode actif")).named("LabUnicode");
    unicode->setFont(boldFont(20));
    unicode->setStyleSheet("color: navy;");
    unicode->setVisible(OptionDossier.International.Unicode);
    right.stretch();
    const TVersionLogiciel& version = VersionActive();
    QLabel* label = right
                        .label(tr("Version ") + QString::number(version.Haute) + '.' +
                               QString::number(version.Basse) + version.LettreVersion)
                        .named("LabVersion");
    label->setAlignment(Qt::AlignRight);
    return header;
}

void TDlgIntro::buildButtons(const Form& form)
{
    const Form top = form.row();
    top.label(tr("Projets:")).named("LabProjets")->setFont(boldFont(16));
    top.stretch();
    top.button("BtnAPropos", tr("A propos de..."),
               [this] { TDlgInfo(this, "Tessup", VersionActive(), {TTypeCAO::caoZV}).run(); });
    const Form row = form.row();
    const auto add = [&](const char* name, const QString& text, TActionIntro action,
                         const char* icon) {
        // Captures by value, because the handler runs long after this helper and its parameters
        // are gone.
        QPushButton* button = row.button(
            name, text, [=, this] { choose(action); }, icon);
        button->setMinimumSize(buttonWidth, buttonHeight);
    };
    add("BtnNouveau", tr("Nouveau"), TActionIntro::taNouveau, "document-new");
    add("BtnOuvrir", tr("Ouvrir"), TActionIntro::taOuvrir, "document-open");
    add("BtnFermer", tr("&Fermer"), TActionIntro::taQuitter, "window-close");
    add("BtnAide", tr("Aide"), TActionIntro::taAide, "help-contents");
    row.stretch();
}

// Builds one column with picture, name and date for each recent project, then one line for each
// path below them. Both ways of clicking lead to the same action for the same place.
void TDlgIntro::buildRecent(const Form& form)
{
    form.label(tr("Derniers projets:")).named("LabDerniers")->setFont(boldFont(16));
    const Form pictures = form.row();
    for (int place = 0; place < recentProjectCount; ++place) {
        const QString suffix = QString::number(place + 1);
        // Relies on the actions for recent projects following taOuvrirF1 without a gap, one for
        // each place. Place 2 gives taOuvrirF1 + 2 and the widget names ImAF3, LabelF3a and
        // LabelF3b.
        const auto action = TActionIntro(int(TActionIntro::taOuvrirF1) + place);
        const QString project = options_.DernierFichier.Fichier.at(place);
        const QString picture = CheminImageApercu(project);
        const Form column = pictures.column();
        // Each project keeps its place, whether the others show a picture or not.
        column.widget()->setMinimumWidth(pictureSide);
        // Picture and name appear only if previews are switched on, the place is taken and the
        // picture file exists. The path lines further down do not depend on this.
        const bool shown =
            options_.AfficherApercuIntro && !project.isEmpty() && QFileInfo(picture).isFile();
        QLabel* image =
            column.add(new ClickableLabel("ImAF" + suffix, [=, this] { choose(action); }));
        QLabel* name =
            column.label(NomFichierSansExtension(project)).named("LabelF" + suffix + "a");
        name->setFont(boldFont(13));
        // The date is looked up only for a shown project and may still be absent, so its label has
        // a visibility of its own.
        const auto date = shown ? DateFichierTexte(project) : std::nullopt;
        QLabel* when = column.label(date.value_or(QString())).named("LabelF" + suffix + "b");
        for (QLabel* caption : {name, when})
            caption->setStyleSheet(QString("color: %1;").arg(pictureCaption.name()));
        // The picture fits into the square without distortion: 600 by 400 becomes 300 by 200.
        if (shown)
            image->setPixmap(QPixmap(picture).scaled(pictureSide, pictureSide, Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
        image->setVisible(shown);
        name->setVisible(shown);
        when->setVisible(date.has_value());
        column.stretch();
    }
    pictures.stretch();
    for (int place = 0; place < recentProjectCount; ++place) {
        const auto action = TActionIntro(int(TActionIntro::taOuvrirF1) + place);
        // Made without text; showEvent() fills it in through paths_.
        paths_.at(place) = form.add(
            new ClickableLabel("LabF" + QString::number(place + 1), [=, this] { choose(action); }));
        paths_.at(place)->setFont(boldFont(16));
    }
}

void TDlgIntro::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    for (int place = 0; place < recentProjectCount; ++place) {
        const QString path = options_.DernierFichier.Fichier.at(place);
        QLabel* label = paths_.at(place);
        // The room runs from the label's left edge to the right edge of the dialog. For a label at
        // x = 24 in a dialog 1121 wide, a path of up to 1097 pixels stays whole, and a longer one
        // is shortened.
        const bool fits = label->fontMetrics().horizontalAdvance(path) <= width() - label->x();
        label->setText(fits ? path : CheminCourt(path));
        // Holds the full path in either case, so a shortened one can still be read.
        label->setToolTip(path);
    }
}

void TDlgIntro::choose(TActionIntro action)
{
    // Set before accept(), so the action is in place when the caller gets control back. Escape
    // goes through reject() instead and leaves ActionIntro as it was.
    ActionIntro = action;
    accept();
}

} // namespace quimbel::tessup
