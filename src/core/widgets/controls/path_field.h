#pragma once

#include "core/widgets/controls/field.h"
#include "core/widgets/dialog/file_chooser.h"

class QLineEdit;

namespace quimbel {

/// A path, to type or to pick with the button beside it.
class PathField : public Field {
    Q_OBJECT

public:
    enum class Kind { fileToOpen, fileToSave, folder };

    explicit PathField(Kind kind, FileRequest request = {}, QWidget* parent = nullptr);

    QString path() const;
    void setPath(const QString& path);
    QLineEdit* edit() const { return edit_; }
    void setWarnIfReadOnly(bool warn) { warnIfReadOnly_ = warn; }

signals:
    /// The user picked a path in the chooser.
    void chosen(const QString& path);

private:
    std::optional<QString> ask();

    Kind kind_;
    FileRequest request_;
    bool warnIfReadOnly_ = false;
    QLineEdit* edit_;
};

inline void writeControl(PathField* field, const QString& path)
{
    field->setPath(path);
}

inline void readControl(const PathField* field, QString& path)
{
    path = field->path();
}

} // namespace quimbel
