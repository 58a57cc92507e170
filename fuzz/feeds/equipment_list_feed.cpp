/*
 * Reads the bytes as an equipment list into an empty cabinet, then uses it in two ways: every
 * entry is described and looked up in a library folder, and the cabinet is saved, read again and
 * compared as text. A list refused with an Error ends the input at once.
 */
#include "core/foundation/error.h"
#include "core/model/cabinet/equipment_list.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "feeds/feeds.h"
#include "feeds/scratch_file.h"

#include <QFileInfo>

namespace quimbel::fuzz {

namespace {

/// What the list panel shows of each entry, and where it looks for the entry's view.
void lookUpEveryEntry(TListMkli& list, const QString& library)
{
    for (TMkli& entry : list) {
        entry.TailleValide();
        for (int code = 1; code <= 3; ++code)
            entry.TexteInfo(code);
        const TMkli::Lookup found = entry.Placement({library}, ViewIndex({library}));
        // Both results count as found, and just those have their path checked. The library name
        // ends with a slash, so a path in a neighbour such as librairie2/ fails the prefix test
        // too.
        const bool placed =
            found.result == TErreurPlacement::epOK || found.result == TErreurPlacement::epOK_Dvid;
        if (placed && !QFileInfo(found.path).absoluteFilePath().startsWith(library))
            qFatal("An entry's view was found outside the library");
    }
}

} // namespace

void feedEquipmentList(const QByteArray& bytes)
{
    ScratchFile file(bytes, equipmentListExtension);
    TArmoire cabinet;
    try {
        cabinet.ListMkli.LireFichier(file.path());
    } catch (const Error&) {
        return;
    }
    lookUpEveryEntry(cabinet.ListMkli, QFileInfo(file.path()).absolutePath() + "/librairie/");
    cabinetModelPath(cabinet.ListMkli.FichierModeleMKMO);

    // A cabinet keeps the list that it was made from.
    const QString saved = file.sibling(cabinetFileExtension);
    writeCabinet(cabinet, saved);
    TArmoire reread = readCabinet(saved);
    reread.FileName = cabinet.FileName;
    if (cabinetText(reread) != cabinetText(cabinet))
        qFatal("A cabinet's equipment list reads again otherwise");
}

} // namespace quimbel::fuzz
