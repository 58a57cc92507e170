/*
 * Builds the page of a frame without documents: a header, the two command buttons, then the recent
 * files and folders. The contents are thrown away and built anew each time the program shows the
 * page, so they need no updating while it is hidden. The page opens nothing by itself: a choice
 * triggers one of the two actions or is emitted as a signal of the RecentDocuments object, which
 * must therefore outlive the page, as must the actions.
 */
#include "core/editor/frame/start_page.h"

#include "core/editor/files/document_preview.h"
#include "core/editor/files/recent_documents.h"
#include "core/editor/frame/engraved_title.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/settings/character_sets.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/widgets/application/icons.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace quimbel {

namespace {

constexpr int pageMargin = 40;
constexpr int sectionGap = 22;
constexpr QSize previewSize(240, 170);

// The scale is relative to the label's default font: at 10 points, 2.6 gives 26. Plain text keeps
// characters such as "<" in a name from being read as markup.
QLabel* pageLabel(const QString& text, double fontScale, bool bold, QPalette::ColorRole ink)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(ink);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

void addHeading(QBoxLayout& page, const QString& text)
{
    page.addSpacing(sectionGap);
    page.addWidget(pageLabel(text, 1.2, true, QPalette::WindowText));
}

QToolButton* flatButton(const QString& name, QString text, const QIcon& picture)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    // Qt takes a single "&" in a button's text as the mark of a shortcut key. A folder "R&D" is
    // passed on as "R&&D" and shows as "R&D" again.
    button->setText(text.replace('&', "&&"));
    button->setIcon(picture);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The picture and the text are taken over once, so a later change of the action shows only after
// the next rebuild. The click goes through trigger(), which does nothing while the action is
// disabled.
QPushButton* commandButton(QAction& command)
{
    auto* button = new QPushButton(command.icon(), " " + command.iconText());
    button->setIconSize({22, 22});
    button->setMinimumSize(150, 40);
    QObject::connect(button, &QPushButton::clicked, &command, &QAction::trigger);
    return button;
}

} // namespace

StartPage::StartPage(RecentDocuments& recent, QAction& create, QAction& open, Look look)
    : recent_(recent), create_(create), open_(open), look_(look)
{
    setObjectName("StartPage");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Base);
    // Only the Base colour is replaced, which is the role that the page paints its background
    // with. It is the same grey as the engraved title's, so no edge shows between them.
    if (look_ == Look::engraved) {
        QPalette grey = palette();
        grey.setColor(QPalette::Base, engravedBackground());
        setPalette(grey);
    }
    // With this policy Qt delivers the right button to mousePressEvent as an ordinary press, so
    // backgroundClicked can report it too.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void StartPage::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; the contents are kept then.
    if (!event->spontaneous())
        rebuild();
    QScrollArea::showEvent(event);
}

void StartPage::mousePressEvent(QMouseEvent* event)
{
    // Buttons and lists accept their own clicks, so what arrives here was pressed beside them.
    emit backgroundClicked(event->button());
}

void StartPage::rebuild()
{
    // takeWidget() hands the old contents back to the page, which has to delete them. Doing so
    // later keeps a button alive whose click may still be in progress.
    if (QWidget* previous = takeWidget())
        previous->deleteLater();
    auto* contents = new QWidget;
    auto* page = new QVBoxLayout(contents);
    // The sections go into the page's own layout, or into the indented column that
    // addEngravedHeader returns.
    QBoxLayout* body = page;
    if (look_ == Look::engraved)
        body = &addEngravedHeader(*page);
    else
        addHeader(*page);
    if (!recent_.files().isEmpty())
        addRecentFiles(*body);
    if (!recent_.folders().isEmpty())
        addRecentFolders(*body);
    // Added to the outer layout in both looks: the spare height gathers at the bottom and the
    // sections stay together at the top.
    page->addStretch();
    // Comes last, when the layout is complete; from here on the scroll area owns the contents.
    setWidget(contents);
}

void StartPage::addHeader(QBoxLayout& page) const
{
    QString version = TexteVersionLogiciel();
    if (OptionDossier.International.Unicode)
        version += tr("   [ Unicode: %1 ]")
                       .arg(characterSetLabels().value(OptionDossier.International.IndexCharSet));

    auto* logo = new QLabel;
    logo->setPixmap(QApplication::windowIcon().pixmap(64));
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(pageLabel(NomLogiciel(), 2.6, true, QPalette::WindowText));
    names->addWidget(pageLabel(version, 1, false, QPalette::PlaceholderText));
    auto* title = new QHBoxLayout;
    title->setSpacing(16);
    title->addWidget(logo);
    // The stretch gives the names all the remaining width, which keeps the logo at the left.
    title->addLayout(names, 1);
    page.setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    page.addLayout(title);
    addCommands(page);
}

QBoxLayout& StartPage::addEngravedHeader(QBoxLayout& page) const
{
    // The title is drawn from the page's very corner; what follows keeps the usual margins.
    page.setContentsMargins(0, 0, pageMargin, pageMargin);
    page.addWidget(new EngravedTitle);
    // The left margin of 40 moves to this inner column, as the outer layout has none on that side.
    // The right and bottom margins stay with the outer one.
    auto* rest = new QVBoxLayout;
    rest->setContentsMargins(pageMargin, 0, 0, 0);
    page.addLayout(rest);
    addCommands(*rest);
    return *rest;
}

void StartPage::addCommands(QBoxLayout& page) const
{
    auto* commands = new QHBoxLayout;
    commands->addWidget(commandButton(create_));
    commands->addWidget(commandButton(open_));
    commands->addStretch();
    page.addSpacing(sectionGap);
    page.addLayout(commands);
}

// The card holds its own copy of the path, so a click still names the right file if the recent
// list has changed in the meantime.
QWidget* StartPage::makeCard(const QString& path)
{
    // Without previews the path is empty and the pixmap null, just as for a file whose preview
    // cannot be loaded; the general icon then takes its place.
    const QPixmap preview(recent_.hasPreviews() ? CheminImageApercu(path) : QString());
    // A file whose date cannot be had still gets its card, with an empty second line.
    const QString date = DateFichierTexte(path).value_or(QString());
    QToolButton* card = flatButton("RecentFile", NomFichierSansExtension(path) + '\n' + date,
                                   preview.isNull() ? icon("document-open-recent") : preview);
    // Replaces the style set by flatButton, which puts the text beside the picture.
    card->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    card->setIconSize(recent_.hasPreviews() ? previewSize : QSize(32, 32));
    card->setToolTip(path.toHtmlEscaped());
    connect(card, &QToolButton::clicked, this, [this, path] { emit recent_.fileChosen(path); });
    return card;
}

void StartPage::addRecentFiles(QBoxLayout& page)
{
    addHeading(page, tr("Derniers fichiers:"));
    auto* cards = new QHBoxLayout;
    // mid() stops at the end of a shorter list, so three files give three cards.
    for (const QString& path : recent_.files().mid(0, shownRecentCount))
        cards->addWidget(makeCard(path));
    cards->addStretch();
    page.addLayout(cards);
    addAllRecentFiles(page);
}

// The checked state of the unfold button is the only record of whether the list is open. The list
// and its closing button follow that state, and the other ways to close it work by toggling the
// button.
void StartPage::addAllRecentFiles(QBoxLayout& page)
{
    QToolButton* unfold = flatButton("LabelLF", tr("Les 20 derniers "), icon("view-list-text"));
    unfold->setCheckable(true);
    page.addWidget(unfold);

    auto* list = new QListWidget;
    list->setObjectName("ListFichier");
    list->addItems(recent_.files());
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* fold = new QPushButton(tr("Fermer"));
    fold->setObjectName("BitBtnLF");
    page.addWidget(list);
    page.addWidget(fold, 0, Qt::AlignRight);

    // Hidden first, to match a button that starts unchecked; from then on each toggle shows or
    // hides both parts together.
    for (QWidget* part : std::array<QWidget*, 2>{list, fold}) {
        part->hide();
        connect(unfold, &QToolButton::toggled, part, &QWidget::setVisible);
    }
    // Toggling the button instead of hiding the list keeps the two in step. Otherwise the next
    // click on it would uncheck it and seem to do nothing.
    connect(fold, &QPushButton::clicked, unfold, &QToolButton::toggle);
    // A right click in the list folds it, which is possible only while it is open.
    connect(list, &QWidget::customContextMenuRequested, unfold, &QToolButton::toggle);
    // The items were filled with the paths as they are, so an item's text can be sent back as the
    // file chosen.
    connect(list, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { emit recent_.fileChosen(item->text()); });
}

void StartPage::addRecentFolders(QBoxLayout& page)
{
    addHeading(page, tr("Derniers dossiers:"));
    for (const QString& folder : recent_.folders()) {
        QToolButton* link = flatButton("RecentFolder", folder, icon("document-open-folder"));
        link->setContextMenuPolicy(Qt::CustomContextMenu);
        // The right button opens the folder directly, while the left one announces it through the
        // signal below.
        connect(link, &QWidget::customContextMenuRequested, [folder] { OuvrirFichier(folder); });
        connect(link, &QToolButton::clicked, this, [this, folder] {
            // Checked at the click, since the folder may have disappeared after the page was
            // built.
            if (VerifierDossierExiste(folder))
                emit recent_.folderChosen(folder);
        });
        page.addWidget(link);
    }
}

} // namespace quimbel
