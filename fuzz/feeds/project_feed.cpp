/*
 * Reads a project file, writes it under a second name and compares the text of both.
 */
#include "core/foundation/error.h"
#include "feeds/feeds.h"
#include "feeds/scratch_file.h"
#include "project_printer/project/project.h"

namespace quimbel::fuzz {

void feedProject(const QByteArray& bytes)
{
    using tessup::projectFileExtension;
    ScratchFile file(bytes, projectFileExtension);
    tessup::TFusion project;
    project.FileName = file.path();
    try {
        project.LireFichier();
    } catch (const Error&) {
        // LireFichier fills the object in place, so after a refusal it must still match an empty
        // project.
        if (projectText(project) != projectText(tessup::TFusion()))
            qFatal("A refused project left some of its lines read");
        return;
    }
    tessup::TFusion reread;
    reread.FileName = file.sibling(projectFileExtension);
    // EcrireFichier takes no path and writes to FileName, so the name changes first.
    project.FileName = reread.FileName;
    project.EcrireFichier();
    reread.LireFichier();
    if (projectText(reread) != projectText(project))
        qFatal("A saved project reads again otherwise");
}

} // namespace quimbel::fuzz
