/*
 * Gives the placing tests a small symbol library on disk and the means to act on it. The
 * constructor points the global folder options at scratch folders, writes the symbol files and
 * then tells the frame that the options changed. From there a test opens a tool window with
 * toolWindow(), sends items to the folio with dragOnto() and reads the outcome with names() or
 * linesOf().
 */
#pragma once

#include "core/editor/library/item_drag.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol_file.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>

namespace quimbel::zarvel {

/// A frame whose first library holds a coil, two contacts and a terminal, under the names that
/// the first palette gives them.
class LibraryTest : public ZarvelTest {
protected:
    // The order matters: store() builds its paths from ZV_RepSym1, so the folders come first, and
    // the signal comes last so that the files exist when the frame reacts.
    LibraryTest()
    {
        OptionDossier.ZV_Librairie = test::scratchPath() + '/';
        OptionDossier.ZV_RepSym1 = test::scratchPath("sym_essai/");
        OptionDossier.ZV_RepSym2 = test::scratchPath("sym_autre/");
        OptionDossier.ZV_RepSym3 = OptionDossier.ZV_RepSym4 = QString();
        store("Bobines/bobine", sampleCoil("K"), "K");
        store("Bornes - Standard/borne 4 mm", sampleTerminal("X"), "X");
        store("Contacts NO NF/contact nc", sampleContact("S", {}, 0, TPosRefCroise::pNC), "S");
        store("Contacts NO NF/contact no", sampleContact("S"), "S");
        // Climbs out of the first library to reach the second: "sym_essai/../sym_autre/Divers" is
        // cleaned to "sym_autre/Divers".
        store("../sym_autre/Divers/Contact libre", sampleContact("S"), "S");
        emit frame().optionsChanged();
    }

    // The name is relative to the first library and has no extension. It is joined without a
    // separator, so the folder option must end in a slash.
    static QString libraryFile(const QString& name)
    {
        return QDir::cleanPath(OptionDossier.ZV_RepSym1 + name + ".xsy");
    }

    // Takes the symbol by value, as its designator is overwritten before it is written.
    static void store(const QString& name, TSymbole symbol, const QString& letters)
    {
        QDir().mkpath(QFileInfo(libraryFile(name)).path());
        symbol.Divers.Designator = letters;
        writeSymbolFile(symbol, libraryFile(name));
    }

    test::Ui toolWindow(Cmd show, const QString& name)
    {
        run(show);
        QApplication::processEvents();
        // The window must exist under this name once the command has run, because the pointer is
        // used unchecked.
        return test::Ui(*frame().findChild<QDockWidget*>(name));
    }

    /// False when the window refuses the item.
    bool dragOnto(const DraggedItem& item, TPoint point, bool drop = true)
    {
        const ItemMimeData data(item);
        // The events go to the viewport, the widget that receives drags in a scrolling view, and
        // not to the view itself.
        QWidget* surface = window().view().viewport();
        const QPoint pixel = window().viewport().ModeleVersEcran(point).toPoint();
        QDragEnterEvent enter(pixel, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(surface, &enter);
        QDropEvent dropped(pixel, Qt::CopyAction, &data, {}, {});
        QDragLeaveEvent left;
        // As in a real drag, nothing more is sent once the entry is refused. Otherwise the drag
        // ends with either a drop or a leave.
        if (enter.isAccepted())
            QApplication::sendEvent(surface, drop ? static_cast<QEvent*>(&dropped) : &left);
        QApplication::processEvents();
        return enter.isAccepted();
    }

    QStringList names()
    {
        QStringList all;
        for (const TSymbole& symbol : schema().ListS)
            all << symbol.Nom();
        return all;
    }
};

/// The lines of a list, or of a branch of a tree.
inline QStringList linesOf(const test::Ui& ui, const QString& name, const QModelIndex& parent = {})
{
    // With the default parent this reads the top level; rows come from the first column alone.
    const QAbstractItemModel& model = *ui.get<QAbstractItemView>(name).model();
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row)
        lines << model.index(row, 0, parent).data().toString();
    return lines;
}

} // namespace quimbel::zarvel
