#include "core/model/schematic/text_search.h"

#include "core/foundation/text/translate.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"

namespace quimbel {

namespace {

class TextSearch {
public:
    TextSearch(const TSchema& schema, const QString& wanted, bool wholeText)
        : schema_(schema), wanted_(wanted), wholeText_(wholeText)
    {
    }

    std::vector<FoundText> run() &&
    {
        for (const TSymbole& symbol : schema_.ListS)
            searchSymbol(symbol);
        searchWiring();
        searchAnnotations();
        searchRevisions();
        return std::move(found_);
    }

private:
    void lookAt(const QString& kind, const TAvecFolio* object, TPoint place, int folio)
    {
        kind_ = kind;
        current_ = {object, folio, place};
    }

    void test(const QString& text, const QString& detail = {})
    {
        if (wholeText_ ? text.compare(wanted_, Qt::CaseInsensitive) != 0
                       : !text.contains(wanted_, Qt::CaseInsensitive))
            return;
        const QString where =
            current_.object
                ? tr("Folio ") + PositionPoint(schema_, current_.place, current_.folio, 1)
                : tr("Schéma");
        found_.emplace_back(current_).line =
            where + ": " + kind_ + ": " + text + (detail.isEmpty() ? "" : " ( " + detail + " )");
    }

    void searchSymbol(const TSymbole& symbol)
    {
        constexpr int searchedFields = 4;
        lookAt(tr("Symbole"), &symbol, symbol.Centre(), symbol.Folio);
        for (int number = 1; number <= searchedFields; ++number)
            test(symbol.Champ[number].Text, tr("Champ %1").arg(number));
        test(symbol.Divers.Designator, tr("abréviation"));
        test(QString::number(symbol.Divers.Prix), tr("prix"));
        test(symbol.Divers.Commentaire, tr("commentaire"));
        test(symbol.RefConstr.Nom, tr("Réf. constructeur, nom"));
        test(symbol.RefConstr.Ref1, tr("Réf. constructeur, réf 1"));
        test(symbol.RefConstr.Ref2, tr("Réf. constructeur, réf 2"));
    }

    void searchWiring()
    {
        for (const TDefCable& cable : schema_.ListDCa) {
            lookAt(tr("Câble ( définition )"), &cable, cable.PointMilieu(), cable.Folio);
            test(cable.Repere.Text);
        }
        for (const TNumero& number : schema_.ListN) {
            lookAt(tr("Numéro"), &number, number.Pos, number.Folio);
            test(number.Text);
        }
        for (const TRenvoiFolio& reference : schema_.ListR) {
            for (const int side : {1, 2}) {
                lookAt(tr("Renvoi de folio"), &reference, reference.R[side].Pos,
                       reference.folioOf(side));
                test(reference.R[side].Text);
            }
        }
    }

    void searchAnnotations()
    {
        for (const TTexte& text : schema_.ListT) {
            lookAt(tr("Texte"), &text, text.Pos, text.Folio);
            test(text.Text[0]);
        }
        for (const TZoneTexte& zone : schema_.ListZt) {
            lookAt(tr("Zone de texte"), &zone, zone.Pos, zone.Folio);
            for (int number = 1; const QString& line : zone.Line)
                test(line, tr("ligne%1").arg(number++));
        }
        for (const TDessinDaT& drawing : schema_.ListDat) {
            lookAt(tr("Dessin Dat"), &drawing, drawing.PosT, drawing.Folio);
            test(drawing.Text, drawing.TexteNature());
        }
    }

    void searchRevisions()
    {
        lookAt(tr("Révision"), nullptr, {}, 0);
        for (const TRevision& revision : schema_.ListRev) {
            test(revision.Auteur, tr("auteur"));
            test(revision.Date, tr("date"));
            test(revision.Objet, tr("objet"));
        }
    }

    const TSchema& schema_;
    QString wanted_;
    bool wholeText_;
    QString kind_;
    FoundText current_;
    std::vector<FoundText> found_;
};

} // namespace

std::vector<FoundText> searchTexts(const TSchema& schema, const QString& wanted, bool wholeText)
{
    return TextSearch(schema, wanted, wholeText).run();
}

} // namespace quimbel
