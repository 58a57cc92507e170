/*
 * Checks the footprints that symbols name against the footprint files found on disk, reading both
 * the returned names and the journal. The tests build small folder trees and symbol files in the
 * scratch area, run VerifierEmpreintes once, and then look for exact phrases in the journal's
 * text. Files that touch creates are empty, so only their names and places can matter.
 */
#include "core/foundation/journal/journal.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"
#include "symbol_viewer/footprints/footprint_check.h"

#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"

#include <QDir>
#include <QFile>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace quimbel::ombrix {
namespace {

using namespace test;

/// The journal as a reader sees it.
QString journalText()
{
    // Converting from HTML turns escaped characters back, so that the arrows in the expected lines
    // can be matched as written.
    return QTextDocumentFragment::fromHtml(journal().page()).toPlainText();
}

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Writes a symbol with its footprint in field 3 and its surface-mount footprint in field 4, and
// returns the path. An empty text means that none is named.
QString symbolWith(const QString& name, const QString& footprint, const QString& surface = {})
{
    TSymbole symbol = sampleCoil("U1");
    symbol.Champ[3].Text = footprint;
    symbol.Champ[4].Text = surface;
    const QString path = scratchPath("sym/" + name + ".xsy");
    QDir().mkpath(QFileInfo(path).path());
    writeSymbolFile(symbol, path);
    return path;
}

TEST(FootprintCheck, FindsFootprintsAtAnyDepthOfTheSubFoldersOnly)
{
    // Two files lie one and two levels below the root and count; direct.cps lies in the root
    // itself and must not be found, which is why the symbol perdu fails.
    const QString d1 = scratchPath("emp1/");
    touch(d1 + "Boitiers/DIP/dip8.cps");
    touch(d1 + "Boitiers/so8.cps");
    touch(d1 + "direct.cps");
    const FootprintCheck check{.footprintFolders = {d1, scratchPath("emp2/"), {}},
                               .symbolRoot = scratchPath("sym/"),
                               .symbolFolder = scratchPath("sym/"),
                               .symbols = {symbolWith("ampli", "Dip8", "SO8"),
                                           symbolWith("sans", {}), symbolWith("perdu", "DIRECT"),
                                           scratchPath("sym/absent.xsy")},
                               .withSurfaceMount = true};
    // Names are compared without regard to case and returned in capitals: dip8.cps answers the
    // symbol's Dip8 and comes back as DIP8.
    const QStringList names = VerifierEmpreintes(check);
    EXPECT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains("DIP8"));

    const QString page = journalText();
    // A symbol that names no footprint is reported as OK, while one whose file is missing leaves
    // no line at all.
    for (const char* line : {"ampli -->  Dip8 -->  OK", "[CMS] ampli -->  SO8 -->  OK",
                             "sans -->  (vide) -->  OK", "perdu -->  DIRECT -->  Introuvable",
                             "1 dossiers trouvés:", "Nombre total d'empreintes :2"})
        EXPECT_TRUE(page.contains(line)) << line;
    EXPECT_FALSE(page.contains("absent"));
    EXPECT_FALSE(page.contains("Aucune empreinte disponible"));
}

TEST(FootprintCheck, WithoutFootprintsSaysSoOnceAndFindsNone)
{
    const FootprintCheck check{.footprintFolders = {scratchPath("vide/"), {}, {}},
                               .symbols = {symbolWith("ampli", "DIP8")}};
    EXPECT_TRUE(VerifierEmpreintes(check).isEmpty());
    const QString page = journalText();
    // Three folder entries yield no footprint, yet the notice appears once and not per folder.
    EXPECT_EQ(page.count("Aucune empreinte disponible"), 1);
    EXPECT_TRUE(page.contains("ampli -->  DIP8 -->  Introuvable"));
}

} // namespace
} // namespace quimbel::ombrix
