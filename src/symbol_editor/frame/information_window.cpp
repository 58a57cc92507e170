/*
 * Builds the information window and fills its rows from the window it follows. showWindow() sets
 * that window and refreshes everything; showView() refreshes only the grid and snap rows, and
 * turns to showWindow() when the window is another one or null. The buttons do not call commands
 * themselves: they send a key press to the active view, which acts as if the key had been typed
 * there. The position on screen is read in the constructor and written in the destructor.
 */
#include "symbol_editor/frame/information_window.h"

#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/number_text.h"
#include "core/model/symbol/generated/cabinet_view.h"
#include "core/model/symbol/operations/descriptions.h"
#include "symbol_editor/frame/main_frame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace quimbel::plenor {

namespace {

// The origin that counts as not placed: SetPanOrigine() compares against it and shows the cross
// when both coordinates match.
constexpr TPoint unsetOrigin{800, 400};
const QString placeSection = "ToolInfo";
/// From the screen's right edge and top, at a first start: beside the drawing, not over it.
constexpr int firstPlaceMargin = 24;
constexpr int firstPlaceTop = 140;
const QColor headerColour(0xA6, 0xCA, 0xF0);
const QColor informationColour(255, 170, 0);
constexpr int decimals = 2;
// Lengths are whole hundredths of a millimetre: 254 units make 2.54 mm.
constexpr double unitsPerMillimetre = 100;

QString millimetres(int length)
{
    return ReelEnTexte(decimals, length / unitsPerMillimetre) + " mm";
}

/// A mark before a value: set, or still as a new symbol has it.
QString marked(const QString& text, bool set)
{
    return (set ? QString::fromUtf8("✔ ") : QString::fromUtf8("✘ ")) + text;
}

// The row is made without a parent. The layout that receives it gives it one, and with it an
// owner.
QLabel* makeRow(const QString& name, const QString& tip)
{
    auto* row = new QLabel;
    row->setObjectName(name);
    row->setToolTip(tip);
    row->setFrameShape(QFrame::StyledPanel);
    return row;
}

} // namespace

// As a tool window with the frame for parent, it floats over the frame and is destroyed with it.
TToolInfo::TToolInfo(TMDI& frame) : QWidget(&frame, Qt::Tool), frame_(frame)
{
    setObjectName("ToolInfo");
    setWindowTitle(tr("Information"));
    // Installed before any row is added, because the add functions reach it through layout(). The
    // rows then appear in the order of the calls below.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    addHeader(tr("Logiciel Plenor"));
    PanGrille =
        addRowWithKey("PanGrille", tr("Pas de la grille"), tr("Modifier le pas de la grille"), "G");
    PanAccro = addRow("PanAccro", tr("Accrochage"));
    addHeader(tr("Symbole"));
    PanX = addRow("PanX", tr("Cliquer pour encadrer"));
    PanY = addRow("PanY", tr("Cliquer pour encadrer"));
    PanT = addRow("PanT", tr("Cliquer pour encadrer"));
    PanBroche = addRow("PanBroche", tr("Nombre de broches"));
    PanOrigine =
        addRowWithKey("PanOrigine", tr("Origine"), tr("Centrer l'origine du symbole"), "O");
    PanAbr = addRow("PanAbr", {});
    PanSpecial = new QPushButton(this);
    PanSpecial->setObjectName("PanSpecial");
    PanSpecial->setToolTip(tr("Modifier le champ Spécial"));
    PanSpecial->setFlat(true);
    layout->addWidget(PanSpecial);
    connect(PanSpecial, &QPushButton::clicked, this, [this] {
        // The button stays clickable while no window is followed.
        if (!Child)
            return;
        SymbolEdit edit(*Child, tr("Champ Spécial"));
        ChangerSpecialMK(edit.document().symbol());
        // Committed before the row is filled again, so that the row shows the finished edit.
        edit.commit();
        SetPanSpecial(Child->symbol());
    });
    addHeader(tr("Action"));
    addAction(tr("Voir la taille ( W )"), "W");
    addAction(tr("Objets détectés ( L )"), "L");
    addAction(tr("Grille: Changer le pas ( G )"), "G");
    // The key text keeps its case: "g" here and "G" above are two different commands.
    addAction(tr("Grille : Points ou lignes ( g )"), "g");
    // Writes to every row, so it can run only once all of them exist.
    Effacer();

    const TCAOIniFile places(CheminFichierIni(SettingsFile::Dialogs));
    const QRect screen = frame.screen()->availableGeometry();
    // On a screen whose right edge is 1919, a window 200 wide starts at 1919 - 200 - 24 = 1695.
    // sizeHint() is asked here, after the rows were added, so that it counts them.
    const int firstLeft = screen.right() - sizeHint().width() - firstPlaceMargin;
    move(places.ReadInteger(placeSection, "Left", firstLeft),
         places.ReadInteger(placeSection, "Top", screen.top() + firstPlaceTop));
}

TToolInfo::~TToolInfo()
{
    // The place is written whenever the window goes, whether or not the options are saved on exit.
    TCAOIniFile places(CheminFichierIni(SettingsFile::Dialogs));
    places.WriteInteger(placeSection, "Left", pos().x());
    places.WriteInteger(placeSection, "Top", pos().y());
    places.UpdateFile();
}

void TToolInfo::addHeader(const QString& text)
{
    auto* header = new QLabel(text, this);
    // Without this the label would not paint the header colour set in its palette.
    header->setAutoFillBackground(true);
    QPalette colours = header->palette();
    colours.setColor(QPalette::Window, headerColour);
    header->setPalette(colours);
    header->setAlignment(Qt::AlignCenter);
    layout()->addWidget(header);
}

QLabel* TToolInfo::addRow(const QString& name, const QString& tip)
{
    QLabel* row = makeRow(name, tip);
    layout()->addWidget(row);
    return row;
}

QLabel* TToolInfo::addRowWithKey(const QString& name, const QString& tip, const QString& buttonTip,
                                 const QString& key)
{
    auto* line = new QHBoxLayout;
    auto* button = new QToolButton(this);
    button->setText(key);
    button->setToolTip(buttonTip);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [this, key] { typeInWindow(key); });
    line->addWidget(button);
    QLabel* row = makeRow(name, tip);
    line->addWidget(row, 1);
    // The cast holds because the constructor installs a QVBoxLayout. Adding the line also gives
    // this window the row label, which had no parent until now.
    static_cast<QVBoxLayout*>(layout())->addLayout(line);
    return row;
}

QPushButton* TToolInfo::addAction(const QString& text, const QString& key)
{
    auto* button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, [this, key] { typeInWindow(key); });
    layout()->addWidget(button);
    return button;
}

void TToolInfo::typeInWindow(const QString& key)
{
    TChild* window = frame_.activeChild();
    if (!window)
        return;
    // The key code is 0 and only the text is filled in, so the view has to recognise the command
    // by its text. sendEvent() returns after delivery, so the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
    QApplication::sendEvent(&window->view(), &press);
}

void TToolInfo::keyPressEvent(QKeyEvent* event)
{
    // Every key of the window works from here too.
    if (TChild* window = frame_.activeChild())
        QApplication::sendEvent(&window->view(), event);
}

void TToolInfo::showWindow(TChild* window)
{
    // Set before showView() is called: that method comes back here when the window is not Child,
    // and the two would otherwise call each other without end.
    Child = window;
    if (!window) {
        Effacer();
        return;
    }
    showView(window);
    const TSymbole& symbol = window->symbol();
    PanBroche->setText(tr("Nb de broches: %1").arg(symbol.LBr.size()));
    SetPanTaille(symbol);
    SetPanSpecial(symbol);
    SetPanOrigine(symbol);
    SetPanAbr(symbol);
}

void TToolInfo::showView(TChild* window)
{
    if (!window || window != Child)
        return showWindow(window);
    const Viewport& view = window->viewport();
    // The unit is read once and kept in the lambda for both rows. In millimetres, a step of 250
    // units gives 250 / 100 = 2.5.
    const auto length = [inches = view.inInches()](double step) {
        return inches ? ReelEnTexte(3, step / unitsPerMil) + tr(" mil(s)")
                      : ReelEnTexte(3, step / unitsPerMillimetre) + tr(" mm");
    };
    PanGrille->setText(tr("Grille: ") + length(view.PasGrille));
    PanAccro->setText(tr("Accrochage: ") + length(view.Accro()));
}

void TToolInfo::SetPanTaille(const TSymbole& symbol)
{
    const std::optional<TTaille> outline = symbol.CalculerTaille_Contour();
    // A symbol without an outline has no size to give, so the three rows show a dash instead of
    // zero.
    if (!outline) {
        for (QLabel* row : {PanT, PanX, PanY})
            row->setText(" - ");
        return;
    }
    PanT->setText(TexteTaille(symbol));
    PanX->setText(tr("Taille X: ") + millimetres(outline->width()));
    PanY->setText(tr("Taille Y: ") + millimetres(outline->height()));
}

void TToolInfo::SetPanSpecial(const TSymbole& symbol)
{
    const bool special = symbol.IsSpecial();
    // Starts from the window's own palette, so the highlight disappears once the symbol is no
    // longer special.
    QPalette colours = palette();
    if (special)
        colours.setColor(QPalette::Button, informationColour);
    PanSpecial->setAutoFillBackground(special);
    PanSpecial->setPalette(colours);
    QFont font = PanSpecial->font();
    font.setBold(special);
    PanSpecial->setFont(font);
    PanSpecial->setText(special ? TexteSpecial(symbol) : tr("Spécial: Néant"));
}

void TToolInfo::SetPanOrigine(const TSymbole& symbol)
{
    const bool set = symbol.Origine != unsetOrigin;
    PanOrigine->setText(
        marked(set ? tr("Origine [%1,%2]").arg(symbol.Origine.X).arg(symbol.Origine.Y)
                   : tr("Origine non positionnée"),
               set));
}

void TToolInfo::SetPanAbr(const TSymbole& symbol)
{
    // "Abr." is the text that stands for a designator not yet given.
    const bool set = symbol.Divers.Designator != "Abr.";
    PanAbr->setText(marked(
        set ? tr("Abréviation: ") + symbol.Divers.Designator : tr("Abréviation non définie"), set));
}

void TToolInfo::Effacer()
{
    for (QLabel* row : {PanX, PanY, PanT})
        row->clear();
    for (QLabel* row : {PanGrille, PanAccro, PanBroche, PanOrigine, PanAbr})
        row->setText(" - ");
    // The button gets by hand the look that SetPanSpecial() gives an ordinary symbol, as there is
    // no symbol to pass to it.
    PanSpecial->setAutoFillBackground(false);
    PanSpecial->setPalette(palette());
    QFont font = PanSpecial->font();
    font.setBold(false);
    PanSpecial->setFont(font);
    PanSpecial->setText(tr("Spécial: Néant"));
}

} // namespace quimbel::plenor
