/*
 * Offers one checkbox per entity kind, with a count beside it and a coloured summary below, and
 * turns the boxes into an `EntityKinds` set. A user's click re-reads the boxes and then calls
 * `changed`. Bulk writes raise `silent_` so that the boxes' own signals do nothing, and a single
 * read follows them. The state of the boxes is restored at the first show and saved by the
 * destructor, under the same name and settings file.
 */
#include "macro_importer/import/entity_selection_window.h"

#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/dialog/dialog_state.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace quimbel::bravik {
namespace {

const QString windowName = "ToolSel";
const QPoint offScreenPlace(300, 200);

// One row of the window: `box` and `countLabel` become object names, `caption` is translated
// before display and `drawingName` is shown as it stands.
struct KindRow {
    const char* box;
    const char* caption;
    const char* countLabel;
    const char* drawingName;
};

/// In the order of `EntityKind`.
constexpr std::array<KindRow, entityKindCount> rows{{
    {"CBText", "Texte", "LabText", "Text"},
    {"CBAttrib", "Type Attrib", "LabAttrib", "Attrib"},
    {"CBAttDef", "Type AttDef", "LabAttDef", "AttDef"},
    {"CBLine", "Ligne", "LabLine", "Line"},
    {"CBSolid", "Solide", "LabSolid", "Solid"},
    {"CBTrace", "Solide trace", "LabTrace", "Trace"},
    {"CB3dface", "Solide 3dface", "Lab3dFace", "3DFace"},
    {"CBCircle", "Cercle", "LabCircle", "Circle"},
    {"CBArc", "Arc", "LabArc", "Arc"},
    {"CBEllipse", "Ellipse", "LabEllipse", "Ellipse"},
    {"CBSpline", "Spline", "LabSpline", "Spline"},
    {"CBLWPolyLine", "Contour (arrondi)", "LabLWPolyLine", "LWPolyLine"},
    {"CBPolyLine", "Contour (droit)", "LabPolyLine", "PolyLine"},
    {"CBPath", "contour (path)", "LabPath", "Path"},
    {"CBPolyPolygon", "Polygone 1", "LabPolyPolygon", "PolyPolygon"},
    {"CBGradient", "Polygone 2", "LabGradient", "Gradient"},
    {"CBGradientPolygon", "Polygone 3", "LabGradientPolygon", "Gr. Polygon"},
    {"CBCurvePolygon", "Polygone 4", "LabCurvePolygon", "CurvePolygon"},
}};

// Restoring and saving both start here, so they cannot drift apart on the window name or the
// settings file.
DialogState selectionState()
{
    return DialogState(windowName, CheminFichierIni(SettingsFile::Options));
}

QLabel* head(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TToolSel::TToolSel(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(windowName);
    setWindowTitle(tr("Sélection des entités DXF/DWG"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(head(tr("Entité")), 0, 0);
    grid->addWidget(head(tr("Nombre")), 0, 1);
    grid->addWidget(head(tr("Dessin")), 0, 2);
    for (int kind = 0; kind < entityKindCount; ++kind) {
        const KindRow& row = rows[kind];
        boxes_[kind] = new QCheckBox(tr(row.caption));
        boxes_[kind]->setObjectName(row.box);
        // Checked before the signal is connected below, so building the window calls nothing; it
        // also agrees with `selection_`, which starts with all kinds.
        boxes_[kind]->setChecked(true);
        counts_[kind] = new QLabel;
        counts_[kind]->setObjectName(row.countLabel);
        counts_[kind]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Grid row 0 holds the headings, so kind 0 sits in row 1; the buttons and the summary
        // follow after the last kind.
        grid->addWidget(boxes_[kind], kind + 1, 0);
        grid->addWidget(counts_[kind], kind + 1, 1);
        grid->addWidget(new QLabel(row.drawingName), kind + 1, 2);
        // `toggled` also fires when code changes a box, which is why the handler has to test
        // `silent_`.
        connect(boxes_[kind], &QCheckBox::toggled, this, [this] {
            if (silent_)
                return;
            LireSelection();
            if (changed)
                changed();
        });
    }
    auto* none = new QPushButton(tr("Aucun"));
    auto* all = new QPushButton(tr("Tout"));
    connect(none, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(all, &QPushButton::clicked, this, [this] { setAll(true); });
    grid->addWidget(none, entityKindCount + 1, 0);
    grid->addWidget(all, entityKindCount + 1, 1, 1, 2);
    info_ = new QLabel;
    info_->setObjectName("PanInfo");
    info_->setAlignment(Qt::AlignCenter);
    grid->addWidget(info_, entityKindCount + 2, 0, 1, 3);
    refreshInfo();
}

TToolSel::~TToolSel()
{
    // A window never shown has not read its saved state; saving now would replace that state with
    // the all-checked default.
    if (firstShow_)
        return;
    try {
        DialogState state = selectionState();
        state.SauverEtatControles(this);
        state.save();
    } catch (...) { // NOLINT(bugprone-empty-catch): a window that closes cannot complain.
    }
}

void TToolSel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows keep the choice made since, instead of going back to the saved one.
    if (!firstShow_)
        return;
    firstShow_ = false;
    // Each box changed by the restore would otherwise run `changed` and convert the drawing again.
    silent_ = true;
    selectionState().RestaurerEtatControles(this);
    silent_ = false;
    for (QLabel* count : counts_)
        count->clear();
    LireSelection();
}

void TToolSel::setAll(bool checked)
{
    silent_ = true;
    for (QCheckBox* box : boxes_)
        box->setChecked(checked);
    silent_ = false;
    // Lets the boxes repaint before the `changed` handler starts its work.
    QCoreApplication::processEvents();
    LireSelection();
    if (changed)
        changed();
}

// Rebuilds the set from the boxes, the bit number being the kind's index, and brings the summary
// up to date on the way.
EntityKinds TToolSel::LireSelection()
{
    refreshInfo();
    selection_.reset();
    for (int kind = 0; kind < entityKindCount; ++kind)
        selection_.set(kind, boxes_[kind]->isChecked());
    return selection_;
}

int TToolSel::NbCBChecked() const
{
    return int(
        std::ranges::count_if(boxes_, [](const QCheckBox* box) { return box->isChecked(); }));
}

// Red for no kind, green for all of them, orange for a part: five checked boxes give "Entités : 5"
// on orange.
void TToolSel::refreshInfo()
{
    const int checked = NbCBChecked();
    QString colour = "rgb(255, 170, 0)";
    if (checked == 0) {
        colour = "red";
        info_->setText(tr("Aucune entité"));
    } else if (checked == entityKindCount) {
        colour = "rgb(0, 128, 0)";
        info_->setText(tr("Entités : Toutes"));
    } else {
        info_->setText(tr("Entités : ") + QString::number(checked));
    }
    info_->setStyleSheet("color: white; padding: 4px; background: " + colour + ";");
}

// `report.kept` is indexed by kind, in the same order as the rows.
void TToolSel::showCounts(const ImportReport& report)
{
    for (int kind = 0; kind < entityKindCount; ++kind)
        counts_[kind]->setText(QString::number(report.kept[kind]));
}

void TToolSel::showOnScreen()
{
    // Only the top-left corner is tested, against the primary screen: a window left at (-500, 100)
    // comes back at (300, 200).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!screen.contains(pos()))
        move(offScreenPlace);
    show();
    raise();
}

} // namespace quimbel::bravik
