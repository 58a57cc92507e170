/*
 * Opens stored files through the Open command and checks how the kind of file decides the outcome.
 * The same cabinet is written under different names, so the name is what varies between the cases.
 * The path is queued for the file chooser before the command runs, followed by the message that
 * the opening should raise, if there is one.
 */
#include "core/model/cabinet/file/cabinet_file.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

namespace quimbel::mokran {

using test::expectChooser;
using test::expectMessage;
using test::scratchPath;

class Opening : public MokranTest {
protected:
    static QString stored(const QString& name)
    {
        writeCabinet(everyKindCabinet(), scratchPath(name));
        return scratchPath(name);
    }
};

TEST_F(Opening, EachKindOfFileOpensAsWhatItIs)
{
    const struct {
        QString name;
        TTypeDuFichier type;
    } cases[] = {{"armoire.mkvu", TTypeDuFichier::tfArmoire},
                 {"modèle.mkmo", TTypeDuFichier::tfModeleMKMO},
                 {"armoire-0-mkvu.bak", TTypeDuFichier::tfModeleMKMO},
                 {"schéma.kvm", TTypeDuFichier::tfModeleKVM}};
    for (const auto& [name, type] : cases) {
        // The chooser is queued before the message, in the order in which the command meets them.
        expectChooser(stored(name));
        if (type == TTypeDuFichier::tfModeleKVM)
            expectMessage("Mokran peut lire les modèles KVM de Zarvel");
        run(Cmd::Open);
        EXPECT_EQ(window().TypeDuFichier(), type) << name.toStdString();
        EXPECT_EQ(cabinet().FileName, scratchPath(name));
        EXPECT_FALSE(window().isNewFile());
    }
    // The cabinet was opened first and three other files after it, yet it still heads the list.
    // value(0) gives an empty string on an empty list, so a missing entry fails the test without
    // stopping it.
    EXPECT_EQ(frame().files().recent().files().value(0), scratchPath("armoire.mkvu"))
        << "only cabinets are remembered";
}

TEST_F(Opening, AnotherKindOfFileIsRefusedAndAnOpenOneOpensAgainOnlyOnYes)
{
    expectChooser(stored("plan.kvs"));
    expectMessage("Format de fichier inconnu");
    run(Cmd::Open);
    EXPECT_TRUE(frame().windows().isEmpty());

    // The first opening needs only the chooser. The second finds the same path open and asks; No
    // keeps the single window.
    const QString path = stored("armoire.mkvu");
    expectChooser(path);
    run(Cmd::Open);
    expectChooser(path);
    expectMessage("Poursuivre  ?", Answer::No);
    run(Cmd::Open);
    EXPECT_EQ(frame().windows().size(), 1);
}

} // namespace quimbel::mokran
