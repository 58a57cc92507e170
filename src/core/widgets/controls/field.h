#pragma once

#include <QWidget>

#include <functional>

namespace quimbel {

/// A control of our own that holds one value.
class Field : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void changed();
};

inline void watchControl(Field* field, std::function<void()> changed)
{
    QObject::connect(field, &Field::changed, field, std::move(changed));
}

} // namespace quimbel
