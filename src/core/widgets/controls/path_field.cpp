/*
 * Joins a line edit with a button that opens a file or folder chooser, according to kind_. The
 * edit holds the path itself: typing and setPath both change its text, which emits changed, while
 * chosen follows only a pick in the chooser.
 */
#include "core/widgets/controls/path_field.h"

#include "core/widgets/form/form.h"

#include <QHBoxLayout>

namespace quimbel {

PathField::PathField(Kind kind, FileRequest request, QWidget* parent)
    : Field(parent), kind_(kind), request_(std::move(request)), edit_(new QLineEdit(this))
{
    constexpr int narrowestPath = 260;
    QPushButton* browse = makeButton(tr("Parcourir..."), [this] {
        if (const std::optional<QString> picked = ask()) {
            setPath(*picked);
            emit chosen(*picked);
        }
    });
    browse->setObjectName("browse");

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(edit_);
    layout->addWidget(browse);
    edit_->setMinimumWidth(narrowestPath);
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &Field::changed);
}

QString PathField::path() const
{
    return edit_->text();
}

void PathField::setPath(const QString& path)
{
    edit_->setText(path);
}

std::optional<QString> PathField::ask()
{
    if (kind_ == Kind::folder)
        return SelectionnerDir(this, path(), warnIfReadOnly_, request_.title);

    // The chooser starts from the path now entered; working on a copy keeps the name in request_
    // for when the edit is empty again.
    FileRequest request = request_;
    if (!path().isEmpty())
        request.fileName = path();
    return kind_ == Kind::fileToOpen ? chooseFileToOpen(this, request)
                                     : chooseFileToSave(this, request);
}

} // namespace quimbel
