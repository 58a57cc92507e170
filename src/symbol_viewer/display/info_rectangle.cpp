/*
 * Shows a symbol's fields as numbered text lines in a frame. The constructor makes all the labels
 * once, hidden; filling and clearing afterwards only change their text and visibility, so the
 * layout closes up over the empty fields.
 */
#include "symbol_viewer/display/info_rectangle.h"

#include "core/model/symbol/symbol.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quimbel::ombrix {

namespace {

constexpr int fieldCount = 8;
const QSize rectangleSize(301, 114);

} // namespace

InfoRectangle::InfoRectangle(QWidget* parent) : QFrame(parent)
{
    setObjectName("PanRect8Info");
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(rectangleSize);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(4, 2, 4, 2);
    stack->setSpacing(0);
    for (int field = 1; field <= fieldCount; ++field) {
        auto* label = new QLabel;
        label->setObjectName(QString("LabCh%1").arg(field));
        label->setTextFormat(Qt::PlainText);
        label->hide();
        stack->addWidget(label);
        fields_.push_back(label);
    }
    stack->addStretch();
}

void InfoRectangle::fill(const TSymbole& symbol)
{
    for (int field = 1; field <= fieldCount; ++field) {
        // Fields count from 1 and labels from 0: field 3 is in `fields_[2]`.
        QLabel* label = fields_[field - 1];
        const QString& text = symbol.Champ[field].Text;
        label->setVisible(!text.isEmpty());
        // Set for empty fields too, so that no label keeps a line of the previous symbol.
        label->setText(QString::number(field) + "  " + text);
    }
}

void InfoRectangle::clear()
{
    for (QLabel* label : fields_) {
        label->clear();
        label->hide();
    }
}

} // namespace quimbel::ombrix
