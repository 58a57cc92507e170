/*
 * Stores the values of a dialog's controls and its window's placement in one section of a settings
 * file, and puts them back. visitRemembered walks the widget tree for both directions, and each
 * control's object name is its key, so names must be unique within a dialog and renaming a control
 * loses its stored value. saveControl and restoreControl choose by the control's type and must
 * agree on what each type stores. The saving methods write through file_ without calling
 * UpdateFile, so save comes after them.
 */
#include "core/widgets/dialog/dialog_state.h"

#include "core/foundation/error.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/fonts.h"
#include "core/widgets/form/form.h"

#include <QGuiApplication>
#include <QScreen>

namespace quimbel {
namespace {

constexpr int maximizedState = 2;
constexpr QSize rescuedSize(800, 600);
/// How much of a window must be on a screen for the user to get hold of it.
constexpr int graspablePixels = 100;

// A window smaller than the required strip need only be shown whole on one screen. An 800 pixel
// wide window at left -750 shows 50 pixels there, fewer than 100, and fails.
bool isGraspable(const QRect& bounds)
{
    return std::ranges::any_of(QGuiApplication::screens(), [&](const QScreen* screen) {
        const QRect shown = screen->geometry() & bounds;
        return shown.width() >= std::min(graspablePixels, bounds.width()) &&
               shown.height() >= std::min(graspablePixels, bounds.height());
    });
}

bool isRemembered(const QWidget* control)
{
    // Without a name there is no key to store under; names with this prefix belong to Qt's
    // internal widgets.
    const QString name = control->objectName();
    return !name.isEmpty() && !name.startsWith("qt_") && !isTransient(control);
}

/// Its inner widgets are its own business.
bool isSingleControl(const QWidget* widget)
{
    // A radio group is left out, so its buttons are visited as well and those with a name are
    // stored one by one.
    return (qobject_cast<const Field*>(widget) && !qobject_cast<const RadioGroup*>(widget)) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget);
}

void visitRemembered(QWidget* widget, const std::function<void(QWidget*)>& visit)
{
    if (isRemembered(widget))
        visit(widget);
    // A named container can be stored and still be searched, but a transient one shuts out
    // everything inside it.
    if (isSingleControl(widget) || isTransient(widget))
        return;
    for (QWidget* inner : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!inner->isWindow())
            visitRemembered(inner, visit);
    }
}

bool isToggle(const QWidget* control)
{
    // Buttons and group boxes both have this property; a widget without it gives an invalid value,
    // which reads as false.
    return control->property("checkable").toBool();
}

bool hasCheckBox(const QListWidgetItem* item)
{
    // The role holds a value only once a check state has been set on the item.
    return item->data(Qt::CheckStateRole).isValid();
}

} // namespace

DialogState::DialogState(QString section, const QString& path)
    : section_(std::move(section)),
      file_(std::make_unique<TCAOIniFile>(path.isEmpty() ? CheminFichierIni(SettingsFile::Dialogs)
                                                         : path))
{
}

DialogState::DialogState(DialogState&&) noexcept = default;
DialogState::~DialogState() = default;

bool DialogState::exists() const
{
    return file_->SectionExists(section_);
}

void DialogState::save()
{
    file_->UpdateFile();
}

void DialogState::SauverEtatControles(QWidget* root)
{
    visitRemembered(root, [this](QWidget* control) { saveControl(control); });
}

void DialogState::RestaurerEtatControles(QWidget* root) const
{
    if (exists())
        visitRemembered(root, [this](QWidget* control) { restoreControl(control); });
}

void DialogState::saveControl(QWidget* control)
{
    const QString key = control->objectName();
    if (isToggle(control)) {
        EcrireBool(key, isOn(control));
    } else if (const auto* number = qobject_cast<TSaisieNombre*>(control)) {
        // An invalid entry is not written, so the value stored earlier stays.
        if (number->number())
            EcrireReel(key, number->ValeurR());
    } else if (const auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable())
            EcrireTexte(key, combo->currentText());
        else
            EcrireEntier(key, combo->currentIndex());
    } else if (const auto* list = qobject_cast<QListWidget*>(control)) {
        EcrireEntier(key, list->currentRow());
        for (int row = 0; row < list->count(); ++row) {
            // Each check box has its own key, the list's name followed by the row: row 3 of
            // "layers" is "layers3". Reordering the rows therefore moves the stored checks to
            // other items.
            if (hasCheckBox(list->item(row)))
                EcrireBool(key + QString::number(row),
                           list->item(row)->checkState() == Qt::Checked);
        }
    } else if (const auto* edit = qobject_cast<QLineEdit*>(control)) {
        // A masked entry, such as a password, stays out of the file.
        if (!edit->isReadOnly() && edit->echoMode() == QLineEdit::Normal)
            EcrireTexte(key, edit->text());
    } else if (const auto* path = qobject_cast<PathField*>(control)) {
        EcrireTexte(key, path->path());
    } else if (const auto* panel = qobject_cast<TColorPanel*>(control)) {
        EcrireEntier(key, panel->Color().value);
    } else if (const auto* group = qobject_cast<RadioGroup*>(control)) {
        EcrireEntier(key, group->index());
    } else if (const auto* font = qobject_cast<TSaisiePolice*>(control)) {
        EcrirePoliceCle(font->Police(), key);
    }
}

void DialogState::restoreControl(QWidget* control) const
{
    const QString key = control->objectName();
    // Lists come before the test for the key, because their check boxes are stored under keys of
    // their own.
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        for (int row = 0; row < list->count(); ++row) {
            if (hasCheckBox(list->item(row)))
                list->item(row)->setCheckState(
                    LireBool(key + QString::number(row)) ? Qt::Checked : Qt::Unchecked);
        }
        if (const int row = LireEntier(key, list->currentRow()); row < list->count())
            list->setCurrentRow(row);
    } else if (!file_->ValueExists(section_, key)) {
        return;
    } else if (isToggle(control)) {
        control->setProperty("checked", LireBool(key, isOn(control)));
    } else if (auto* number = qobject_cast<TSaisieNombre*>(control)) {
        number->setValeurR(LireReel(key, number->ValeurR()));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The stored index may come from a longer list, so it is checked against the present
        // count.
        if (combo->isEditable())
            combo->setEditText(LireTexte(key));
        else if (const int index = LireEntier(key, -1); index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(LireTexte(key));
    } else if (auto* path = qobject_cast<PathField*>(control)) {
        path->setPath(LireTexte(key));
    } else if (auto* panel = qobject_cast<TColorPanel*>(control)) {
        panel->setColor({LireEntier(key, panel->Color().value)});
    } else if (auto* group = qobject_cast<RadioGroup*>(control)) {
        // A group saved with no button checked holds -1, which matches no button and leaves the
        // group as it stands.
        group->setIndex(LireEntier(key, -1));
    } else if (auto* font = qobject_cast<TSaisiePolice*>(control)) {
        font->setPolice(LirePoliceOuDefaut(font->Police(), key));
    }
}

void DialogState::SauverPlacementFenetre(const QWidget* window, bool withSize)
{
    // A maximized window stores the bounds it would return to, not those of the full screen.
    const QRect bounds = window->isMaximized() ? window->normalGeometry() : window->geometry();
    EcrireEntier("left", bounds.left());
    EcrireEntier("top", bounds.top());
    if (!withSize)
        return;
    EcrireEntier("width", bounds.width());
    EcrireEntier("height", bounds.height());
    // 2 is maximized, 1 minimized and 0 neither. Restoring acts only on 2, so a minimized window
    // comes back at its normal size.
    EcrireEntier("state", window->isMaximized() ? maximizedState : int(window->isMinimized()));
}

void DialogState::RestaurerPlacementFenetre(QWidget* window, bool withSize) const
{
    // This key stands for the whole placement: without it the window is left as it is.
    if (!file_->ValueExists(section_, "left"))
        return;

    const auto pixels = [this](const char* key, int fallback) {
        // The limits keep a damaged number from overflowing the rectangle arithmetic below.
        return std::clamp(LireEntier(key, fallback), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    };
    QRect bounds(QPoint(pixels("left", 0), pixels("top", 0)), window->size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (withSize) {
        const QSize size(pixels("width", bounds.width()), pixels("height", bounds.height()));
        // A width or height of 0 or less keeps the present size. Otherwise the limit is the whole
        // desktop, or the present size where that is larger: a stored 5000 x 700 on a desktop of
        // 1920 x 1080 becomes 1920 x 700 for an 800 x 600 window.
        if (!size.isEmpty())
            bounds.setSize(size.boundedTo(screen->virtualSize().expandedTo(bounds.size())));
    }
    // A screen may have been removed or rearranged, so a window out of reach is centred on the
    // primary screen.
    if (!isGraspable(bounds)) {
        if (withSize)
            bounds.setSize(rescuedSize);
        bounds.moveCenter(screen->availableGeometry().center());
    }
    // The geometry is set before the window is maximized, so that it has normal bounds to return
    // to.
    window->setGeometry(bounds);
    if (withSize && LireEntier("state") == maximizedState)
        window->setWindowState(Qt::WindowMaximized);
}

void DialogState::EcrireTexte(const QString& key, const QString& value)
{
    file_->WriteString(section_, key, value);
}

void DialogState::EcrireEntier(const QString& key, int value)
{
    file_->WriteInteger(section_, key, value);
}

void DialogState::EcrireReel(const QString& key, double value)
{
    file_->WriteFloat(section_, key, value);
}

void DialogState::EcrireBool(const QString& key, bool value)
{
    file_->WriteBool(section_, key, value);
}

QString DialogState::LireTexte(const QString& key, const QString& fallback) const
{
    return file_->ReadString(section_, key, fallback);
}

int DialogState::LireEntier(const QString& key, int fallback) const
{
    return file_->ReadInteger(section_, key, fallback);
}

double DialogState::LireReel(const QString& key, double fallback) const
{
    return file_->ReadFloat(section_, key, fallback);
}

bool DialogState::LireBool(const QString& key, bool fallback) const
{
    return file_->ReadBool(section_, key, fallback);
}

void DialogState::EcrirePoliceCle(const TPolice& font, const QString& key)
{
    EcrireTexte(key, EcrirePolice(font));
}

TPolice DialogState::LirePoliceCle(const QString& key) const
{
    // Falls back on the default font, whereas restoreControl passes the font that the control
    // already shows.
    return LirePoliceOuDefaut(PoliceParDefaut(), key);
}

TPolice DialogState::LirePoliceOuDefaut(const TPolice& fallback, const QString& key) const
{
    const QString text = LireTexte(key);
    try {
        // A missing key and an empty text both give the fallback.
        return text.isEmpty() ? fallback : LirePolice(text);
    } catch (const Error&) {
        return fallback; // A damaged file must not keep a dialog from opening.
    }
}

void DialogState::SauverAlignementPolice(int alignment)
{
    EcrireEntier("policealign", alignment);
}

int DialogState::LireAlignementPolice(int fallback) const
{
    return LireEntier("policealign", fallback);
}

} // namespace quimbel
