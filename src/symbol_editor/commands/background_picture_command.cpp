/*
 * Runs the background picture dialog on a window's own picture. The site hands the dialog a
 * reference to the live picture, so changes apply to the window directly; discard assigns the
 * earlier copy back, and keep only marks the window's history as modified.
 */
#include "symbol_editor/commands/background_picture_command.h"

#include "core/editor/dialogs/image/background_image_dialog.h"
#include "core/editor/host/edit_history.h"
#include "core/model/picture/background_image.h"

#include <memory>

namespace quimbel::plenor {

namespace {

/// The window's own picture, changed in place; a copy taken first serves Cancel.
class SymbolPictureSite : public BackgroundPictureSite {
public:
    explicit SymbolPictureSite(TChild& window)
        : window_(window), before_(window.backgroundPicture())
    {
    }

    QWidget* widget() const override { return window_.widget(); }
    TImageAP& picture() override { return window_.backgroundPicture(); }
    QString documentPath() const override { return window_.document().FileName; }
    TPoint origin() const override { return window_.referenceOrigin(); }
    void refresh() override { window_.Rafraichir(); }

    void keep() override { window_.history().setModified(true); }
    void discard() override { window_.backgroundPicture() = before_; }

private:
    TChild& window_;
    const TImageAP before_;
};

} // namespace

void MenuImageAP(TChild& window)
{
    // The site is built when the command runs, so its copy holds the picture as it was just before
    // this dialog.
    TDlg21(std::make_unique<SymbolPictureSite>(window)).run();
}

void bindBackgroundPictureCommand(const Binder& bind)
{
    bind.onWindow(Cmd::BackgroundImage, &MenuImageAP);
}

} // namespace quimbel::plenor
