/*
 * Checks the cabinet file format by writing, reading back and damaging it. Good files must reopen
 * equal and also satisfy a separate Python checker, which does not share the reader's code.
 * Damaged ones are made by editing the text of a good file or by writing a small one by hand; they
 * must either raise an Error that tells file and line, or be repaired with a message. The locale
 * and the encoding must not change what is read.
 */
#include "core/model/cabinet/file/cabinet_file.h"

#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/cabinet.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QProcess>

#include <clocale>

#include <gmock/gmock.h>

namespace quimbel {

namespace {

TArmoire cabinetFromText(const QString& text)
{
    // The refusal tests look for this file name in the error message.
    const QString path = test::scratchPath("essai.mkvu");
    writeTextFile(path, text, TextEncoding::Utf8);
    return readCabinet(path);
}

QString refusalOf(const QString& text)
{
    try {
        // A text that reads well gives an empty message, so a test that expects a refusal fails on
        // its search. Exceptions other than Error are not caught here.
        cabinetFromText(text);
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

/// The checker written from the layout of the format; its faults, or an empty text.
QString checkerFaults(const QString& path, const QStringList& options = {})
{
    QProcess checker;
    checker.start("python3",
                  QStringList{test::sourcePath("core/model/cabinet/check_cabinet_file.py"), path} +
                      options);
    EXPECT_TRUE(checker.waitForFinished(30000));
    const QString faults = QString::fromUtf8(checker.readAllStandardOutput()) +
                           QString::fromUtf8(checker.readAllStandardError());
    // The exit code decides; the added words keep the result from being empty when the checker
    // fails without printing anything.
    return checker.exitCode() == 0 ? QString() : faults + "(exit code)";
}

/// Sets the C library's and Qt's locale for as long as it lives.
class LocaleScope {
public:
    // The name is copied into a string before the body changes the locale, because a later
    // setlocale call may overwrite the text the pointer leads to.
    explicit LocaleScope(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        std::setlocale(LC_ALL, name);
        // Qt takes the name without its encoding: "fr_FR.UTF-8" is cut to "fr_FR".
        QLocale::setDefault(QLocale(QString(name).section('.', 0, 0)));
    }
    ~LocaleScope()
    {
        std::setlocale(LC_ALL, previous_.c_str());
        // Qt goes back to the C locale, not to whatever default was set before.
        QLocale::setDefault(QLocale::c());
    }

private:
    std::string previous_;
};

} // namespace

TEST(CabinetFile, EveryKindOfObjectPassesTheCheckerReopensEqualAndSavesTheSameBytes)
{
    const TArmoire cabinet = everyKindCabinet();
    const QString path = test::scratchPath("tout.mkvu");
    writeCabinet(cabinet, path);
    EXPECT_EQ(checkerFaults(path, {"--default-rail"}), QString());

    const TArmoire read = readCabinet(path);
    // Compared list by list first, so that a failure shows which part did not survive.
    EXPECT_TRUE(read.ListFo == cabinet.ListFo);
    EXPECT_TRUE(read.ListS == cabinet.ListS);
    EXPECT_TRUE(read.ListR == cabinet.ListR);
    EXPECT_TRUE(read.ListG == cabinet.ListG);
    EXPECT_TRUE(read.ListZr == cabinet.ListZr);
    EXPECT_TRUE(read.ListT == cabinet.ListT);
    EXPECT_TRUE(read.ListTab == cabinet.ListTab);
    EXPECT_TRUE(read.ListMkli == cabinet.ListMkli);
    EXPECT_TRUE(read.Dive0 == cabinet.Dive0);
    EXPECT_TRUE(read == cabinet);
    EXPECT_EQ(read.Compteur.Compteur, 3725);

    const QString again = test::scratchPath("encore.mkvu");
    writeCabinet(read, again);
    // Writing what was just read must give the same bytes, so opening and saving a file does not
    // alter it.
    EXPECT_EQ(readFile(again), readFile(path));
    for (const bool unicode : {true, false}) {
        // The encoding comes from a global option, and the cabinet must read back equal whichever
        // way it is set.
        OptionDossier.International.Unicode = unicode;
        writeCabinet(read, again);
        EXPECT_TRUE(readCabinet(again) == cabinet);
    }
}

TEST(CabinetFile, AnEmptyCabinetIsItsFrameAlone)
{
    const QString path = test::scratchPath("vide.mkvu");
    writeCabinet(TArmoire(), path);
    EXPECT_EQ(checkerFaults(path, {"--sections=#Version,#Compteur,#NewCompteur,#Armoire,"
                                   "#Armoire1,#ImageAP,#FIN"}),
              QString());
    const QString text = cabinetText(TArmoire());
    EXPECT_TRUE(text.contains("¤#Armoire¤\r\n400·400·0·Mokran·2·3·1·1·2·0·\r\n"));
    // The value -1 stands for a setting not given; the same pair results when the section is
    // absent from a file.
    EXPECT_TRUE(text.contains("¤#Armoire1¤\r\n-1·-1·0·\r\n"));
    EXPECT_TRUE(text.contains("¤#Compteur¤\r\n0\r\n¤#NewCompteur¤\r\n0·\r\n"));
}

TEST(CabinetFile, RealsWrittenUnderAFrenchLocaleReadBackUnderC)
{
    TArmoire cabinet = everyKindCabinet();
    // The members are in the order Accro, PasGrille, while the file has PasGrille first, as the
    // replacement further down shows. All the reals here are exact in binary, so they can be
    // compared for equality.
    cabinet.Dive1 = {0.25, 12.5};
    cabinet.ListFo[1].Echelle.Facteur = 0.125;
    const QString path = test::scratchPath("virgule.mkvu");
    {
        // Qt's French is always there; the C library's only where the system has it.
        const LocaleScope french("fr_FR.UTF-8");
        // Without a decimal comma in force the test would prove nothing, so it stops here.
        ASSERT_EQ(QLocale().decimalPoint(), ",");
        writeCabinet(cabinet, path);
    }
    const LocaleScope plain("C");
    const TArmoire read = readCabinet(path);
    EXPECT_EQ(read.Dive1.PasGrille, 12.5);
    EXPECT_EQ(read.Dive1.Accro, 0.25);
    EXPECT_EQ(read.ListFo[1].Echelle.Facteur, 0.125);

    // A file from a machine that writes commas reads the same.
    QString text = cabinetText(cabinet);
    text.replace("¤#Armoire1¤\r\n12.5·0.25·", "¤#Armoire1¤\r\n12,5·0,25·");
    EXPECT_EQ(cabinetFromText(text).Dive1.PasGrille, 12.5);
}

TEST(CabinetFile, TheNewCounterWinsOverTheOld)
{
    const QString frame = "¤#Version¤\n2·6·\n¤#Compteur¤\n7\n";
    // Both counters are present and 12 replaces 7; with the old section alone, 7 is used.
    EXPECT_EQ(cabinetFromText(frame + "¤#NewCompteur¤\n12·\n¤#FIN¤\n").Compteur.Compteur, 12);
    EXPECT_EQ(cabinetFromText(frame + "¤#FIN¤\n").Compteur.Compteur, 7);
    const TArmoire old = cabinetFromText("¤#Version¤\n2·6·\n¤#FIN¤\n");
    EXPECT_EQ(old.Dive1.PasGrille, -1.0);
    EXPECT_EQ(old.Dive1.Accro, -1.0);
}

TEST(CabinetFile, ALostFolioBecomesABlankOneAndIsReported)
{
    TArmoire cabinet = everyKindCabinet();
    // A copy of folio 1 becomes folio 2, and the rail moved onto it below shows whether indexes
    // shift when folio 1 is lost.
    cabinet.ListFo.push_back(cabinet.ListFo[1]);
    cabinet.ListFo.InitOrdreFolio();
    cabinet.ListR[2].Folio = 2;
    cabinet.ListR.reindex();
    QString text = cabinetText(cabinet);
    const qsizetype start = text.indexOf("¤#Folio·1¤");
    // Removes everything from the heading of folio 1 up to that of folio 2, while the rest of the
    // file still counts three folios.
    text.remove(start, text.indexOf("¤#Folio·2¤") - start);

    ScriptedMessages messages;
    // The message numbers folios from one, so the lost index 1 is told as 2.
    messages.expect("introuvables: \r2\r");
    const TArmoire read = cabinetFromText(text);
    ASSERT_EQ(read.folioCount(), 3);
    EXPECT_EQ(read.ListR[2].Folio, 2);
    // The blank folio holds the place of the lost one, so the next folio keeps its index and the
    // rail on it stays valid.
    EXPECT_EQ(read.folioMK(2).Nom, "Porte");
    EXPECT_TRUE(read.folioMK(1).Nom.isEmpty());
}

TEST(CabinetFile, DamageIsAnErrorThatNamesTheFileAndTheLine)
{
    const QString rail = "0·0·0·-1·0·0·0·0·1·3500·10000·750·0·20·0·0·0·11711154··0·0·0·0·"
                         "Arial·300·0·0·0·0·";
    for (const QString& damage :
         {QString("¤#Rail¤\n0·0·0·-1·0·0·"), "¤#Rail¤\n" + QString(rail).replace("3500", "x"),
          "¤#Rail¤\n" + QString(rail).replace("0·0·0·-1·0·0·", "0·0·0·-1·0·7·"),
          QString("¤#Goulotte¤\n0·0·0·0·5·"), QString("¤#ZoneReserve¤\n1·2·3·"),
          QString("¤#MkliListeSym¤\n01·KM1·x·"), QString("¤#Armoire¤\n400·400·"),
          QString("¤#NombreFolio¤\n2000000000·")}) {
        const QString message = refusalOf("bannière\n¤#Version¤\n2·6·\n" + damage + "\n¤#FIN¤\n");
        EXPECT_TRUE(message.contains("essai.mkvu") && message.contains("igne 5"))
            << qPrintable(damage + " -> " + message);
    }
    EXPECT_TRUE(refusalOf("Bonjour\n¤#Texte¤\n").contains("n'est pas une armoire"));
    // The same record undamaged is read as one rail, so the refusals above come from the damage
    // and not from the record's layout.
    EXPECT_TRUE(cabinetFromText("¤#Version¤\n2·6·\n¤#Rail¤\n" + rail + "\n¤#FIN¤\n").ListR.size() ==
                1);
}

TEST(CabinetFile, AFailedReadingLeavesTheCabinetAlone)
{
    TArmoire cabinet = everyKindCabinet();
    const TArmoire before = cabinet;
    // Set after the copy was taken, so the comparison at the end holds only if the file name plays
    // no part in equality.
    cabinet.FileName = test::scratchPath("abîmé.mkvu");
    // A lone x after the heading is no duct record, and the sections before it have been met by
    // then; nothing read from them may reach the cabinet.
    writeTextFile(cabinet.FileName,
                  cabinetText(everyKindCabinet()).replace("¤#Goulotte¤", "¤#Goulotte¤\nx"),
                  TextEncoding::Utf16);
    EXPECT_THROW(LireFichier(cabinet), Error);
    EXPECT_TRUE(cabinet == before);
}

TEST(CabinetFile, AFolioBlockNamesItsBackgroundSymbolsByItsOrder)
{
    const QString text = cabinetText(everyKindCabinet());
    for (const QString head : {"¤#Folio·1¤", "¤#SymboleSupportFolioRec1_1¤",
                               "¤#SymboleSupportFolioSym1_3¤", "¤#SupportFolio¤\r\n21·0·0·0·0·0·"})
        EXPECT_TRUE(text.contains(head)) << qPrintable(head);
    EXPECT_TRUE(text.contains("¤#EchelleFolio¤\r\n0.5·Echelle 1/2·1·2·"));
}

} // namespace quimbel

namespace quimbel {

TEST(CabinetFile, ADamagedPlateOrScaleInAFolioBlockIsAnErrorOfItsLine)
{
    const QString text = cabinetText(everyKindCabinet());
    for (const auto& [from, to] : {std::pair{"¤#SupportFolio¤\r\n11·", "¤#SupportFolio¤\r\n99·"},
                                   {"¤#EchelleFolio¤\r\n0.5·", "¤#EchelleFolio¤\r\nmoitié·"}}) {
        QString damaged = text;
        damaged.replace(from, to);
        // Makes sure the heading and value were found in the text; otherwise an intact file would
        // be read and the failure would mislead.
        ASSERT_NE(damaged, text) << from;
        const QString message = refusalOf(damaged);
        EXPECT_TRUE(message.contains("essai.mkvu") && message.contains("igne "))
            << qPrintable(message);
    }
}

TEST(EquipmentListFile, AListFileGivesItsEntriesAndTemplateAndADamagedOneNothing)
{
    const QString path = test::scratchPath("liste.mkli");
    writeTextFile(path,
                  QString("¤#MkliListeSym¤\n01·KM1·1·24V·1·A1·\\Relais·Bobine··0·0·0·0·0·0·\n"
                          "02·Q1·1··0·A1···45x80·100·100·200·200·0·0·\n"
                          "¤#MkliListeMKMO¤\narmoire.mkmo\n¤#FIN¤\n"),
                  TextEncoding::Utf8);
    TListMkli list;
    list.LireFichier(path);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].Marge.G, 200);
    EXPECT_EQ(list.FichierModeleMKMO, "armoire.mkmo");

    writeTextFile(path,
                  QString("¤#MkliListeSym¤\n03·K3·1·2·1·A1····0·0·0·0·0·\n04·K4·x·\n¤#FIN¤\n"),
                  TextEncoding::Utf8);
    try {
        list.LireFichier(path);
        ADD_FAILURE() << "a damaged list was read";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains("liste.mkli") && error.message().contains("igne 3"));
    }
    // K3 was read before the damage, yet the two entries of the first file remain: the list
    // changes only when the whole file is good.
    EXPECT_EQ(list.size(), 2);
}

} // namespace quimbel
