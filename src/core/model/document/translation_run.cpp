/*
 * Translates the chosen texts of a document in place, kind by kind, and can count beforehand the
 * elements to go through. `LancerTraductionTextes` reads the choice and calls one `Run` method for
 * each chosen kind. That method gathers texts or objects through the text walk, or goes through
 * the folios for their names, and hands each text to the shared `TextTranslator`. What is gathered
 * are pointers into the document, so its lists must not grow, shrink or be sorted meanwhile. The
 * order is made by sorting the pointers.
 */
#include "core/model/document/translation_run.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/document/text_walk.h"
#include "core/model/document/translated_text.h"
#include "core/model/table/cell.h"

#include <algorithm>

namespace quimbel {

namespace {

constexpr int tableRuleLength = 30;
constexpr int positionFormat = 1;
constexpr int tableInfoCode = 1;

/// A text found by the walk; the text lives in its object.
struct FoundText {
    // Points into the document: it dangles once the object or the line list that holds the text is
    // replaced.
    QString* text;
    QString slotName;
    const TAvecFolio* object;
    int folio;
    TPoint place;
};

/// The walk's texts of one kind, in the order of the walk.
std::vector<FoundText> foundTexts(FolioDocument& document, const QString& key,
                                  const TSetFolio& folios)
{
    std::vector<FoundText> found;
    walkTexts(document, {key}, &folios, [&](const PlacedText& placed) {
        // The slot lives only during the visit, so the address of the text it refers to is stored,
        // not that of the slot.
        found.push_back(
            {&placed.slot.text, placed.slot.name, placed.object, placed.folio, placed.place});
    });
    return found;
}

/// The objects of the texts, each once, in the order of the walk.
template <typename Object>
std::vector<Object*> foundObjects(const std::vector<FoundText>& texts)
{
    std::vector<Object*> objects;
    for (const FoundText& text : texts) {
        // The cast gives null for a text without an object or with one of another class; such
        // texts are skipped.
        auto* object = const_cast<Object*>(dynamic_cast<const Object*>(text.object));
        // Comparing with the last object is enough because the walk visits all texts of an object
        // in a row: texts of A, A, B give A, B. Texts sorted in a way that splits an object's run
        // would give it twice.
        if (object && (objects.empty() || objects.back() != object))
            objects.push_back(object);
    }
    return objects;
}

/// The journal reads best folio by folio; the document's lists keep their order.
template <typename Object>
void sortByFolio(std::vector<Object*>& objects)
{
    // A stable sort keeps the walk's order within a folio.
    std::ranges::stable_sort(objects, {}, [](const Object* object) { return object->Folio; });
}

QString folioPlace(int folio)
{
    // Folios are numbered from 0 inside and from 1 for the reader: index 0 is shown as folio 1.
    return tr("Folio ") + TexteDeuxChiffres(folio + 1);
}

void subtitle(const QString& group, const QString& kind)
{
    journal().SousTitre(group + ": " + kind);
}

// One run over a document. The public methods each treat a kind of element and call `step` once
// for each element, whatever the number of texts in it. `placedTexts` serves several kinds and
// leaves the subtitle to its caller; the others write their own.
class Run {
public:
    Run(FolioDocument& document, const TranslationRequest& request, TranslationOutcome& outcome)
        : document_(document), request_(request), choice_(request.choice),
          translator_(request, outcome)
    {
    }

    void symbols();
    void placedTexts(const QString& key, const QString& word, bool fieldTest);
    void textZones();
    void tables();
    void folioNames();

private:
    // Ties a box of the choice to the slot name that the walk gives and to the label used in the
    // journal.
    struct SymbolSlot {
        bool chosen;
        QString slotName;
        QString label;
    };

    std::vector<SymbolSlot> symbolSlots() const;
    void symbol(TSymbole& symbol, const std::vector<FoundText>& texts);
    void lines(QStringList& lines, TextContext context, const QString& word);
    void step() const
    {
        if (request_.step)
            request_.step();
    }

    FolioDocument& document_;
    const TranslationRequest& request_;
    const TranslationChoice& choice_;
    TextTranslator translator_;
};

std::vector<Run::SymbolSlot> Run::symbolSlots() const
{
    // The order here is the order in which a symbol's texts are translated. The slot names must
    // equal, letter for letter, those that the symbol's text walk gives; a name that differs finds
    // no text and raises no error.
    std::vector<SymbolSlot> symbolTexts;
    for (int index = 0; index < translatedFieldCount; ++index) {
        // Boxes count from 0 and field names from 1: `fields[0]` goes with "Champ 1".
        const QString field = tr("Champ %1").arg(index + 1);
        symbolTexts.push_back({choice_.fields[index], field, field + ": "});
    }
    const QString maker = tr("Référence constructeur") + "/";
    symbolTexts.push_back(
        {choice_.makerName, tr("Réf. constructeur, nom"), maker + tr("Nom") + ": "});
    symbolTexts.push_back(
        {choice_.makerRef1, tr("Réf. constructeur, réf 1"), maker + tr("Ref. 1") + ": "});
    symbolTexts.push_back(
        {choice_.makerRef2, tr("Réf. constructeur, réf 2"), maker + tr("Ref. 2") + ": "});
    symbolTexts.push_back({choice_.comment, tr("commentaire"), maker + tr("Commentaire") + ": "});
    return symbolTexts;
}

void Run::symbols()
{
    subtitle(tr("Eléments à traduire"), tr("Symbole"));
    const std::vector<FoundText> texts = foundTexts(document_, textKeys::symbols, request_.folios);
    std::vector<TSymbole*> symbols = foundObjects<TSymbole>(texts);
    // Orders the symbols by folio, then by name within the folio. Only the pointers move, so those
    // in `texts` stay valid.
    std::ranges::stable_sort(symbols, [](const TSymbole* a, const TSymbole* b) {
        return std::pair(a->Folio, a->Nom()) < std::pair(b->Folio, b->Nom());
    });
    for (TSymbole* each : symbols) {
        symbol(*each, texts);
        step();
    }
}

void Run::symbol(TSymbole& symbol, const std::vector<FoundText>& texts)
{
    const QString position = PositionSymbole(document_, symbol, positionFormat);
    journal().Texte(position + " - " + symbol.Nom(), clBlack, fsBold);
    for (const SymbolSlot& slot : symbolSlots()) {
        if (!slot.chosen)
            continue;
        // Goes through the texts of all symbols for each chosen slot and keeps those of this one.
        // The address identifies the symbol, so two symbols of the same name are not mixed up.
        for (const FoundText& text : texts) {
            if (text.object != &symbol || text.slotName != slot.slotName)
                continue;
            translator_.translateInPlace(
                *text.text,
                {.word = slot.slotName.startsWith(tr("Champ")) ? slot.slotName : tr("Symbole"),
                 .workbookWord = tr("Symbole"),
                 .name = symbol.Nom(),
                 .position = position,
                 .folio = symbol.Folio,
                 .successLabel = slot.label,
                 .failureLabel = slot.label,
                 .redFailure = false});
        }
    }
}

void Run::placedTexts(const QString& key, const QString& word, bool fieldTest)
{
    std::vector<FoundText> texts = foundTexts(document_, key, request_.folios);
    // Sorts the entries, not the texts they point to, so the pointers still hold.
    std::ranges::stable_sort(texts, {}, &FoundText::folio);
    for (const FoundText& found : texts) {
        const auto* placed = dynamic_cast<const TTexte*>(found.object);
        // `placed` is null for an object that is not a `TTexte`, so the field test never holds
        // back such an object.
        if (!(fieldTest && choice_.ignoreFieldTexts && placed && placed->IsChamp())) {
            const QString position =
                PositionPoint(document_, found.place, found.folio, positionFormat);
            journal().Texte(position + " - " + *found.text, clBlack, fsBold);
            // `name` is copied before the translation overwrites the text, so the reports still
            // show the original.
            translator_.translateInPlace(*found.text, {.word = word,
                                                       .workbookWord = word,
                                                       .name = *found.text,
                                                       .position = position,
                                                       .folio = found.folio,
                                                       .successLabel = word + ": ",
                                                       .failureLabel = word + " "});
        }
        // Outside the test above, so that a field text passed over still counts as a step, as it
        // does in `translatedElementCount`.
        step();
    }
}

// Translates a zone or a cell, either line by line or as one text. The context is taken by value
// because it is filled in here. The list must hold at least one line, as the second way reads the
// first line.
void Run::lines(QStringList& lines, TextContext context, const QString& word)
{
    // Each line is a request of its own, so the number of lines stays the same and one line may
    // fail without the others.
    if (choice_.zonesByLine) {
        for (QString& line : lines) {
            context.name = line;
            translator_.translateInPlace(line, context);
        }
        return;
    }
    // The first line stands for the whole text in the name, the workbook and the failure lines.
    context.name = lines.front();
    context.shownText = lines.front();
    context.translationBelow = true;
    // Cells come without a success label, so they get one here; line by line, their success lines
    // have none.
    context.successLabel = word + ": ";
    // Lines "Pompe" and "de relevage" are sent as "Pompe de relevage", and the translation comes
    // back as a single line: the old division is lost. If the text is held back or fails, the
    // lines stay as they were.
    if (const std::optional<QString> translation = translator_.translate(lines.join(' '), context))
        lines = QStringList{*translation};
}

void Run::textZones()
{
    const QString word = tr("Zone de texte");
    subtitle(tr("Eléments à traduire"), word);
    // Only the zones are kept, not the found texts: `lines` may replace a zone's whole list, which
    // would leave pointers to its lines dangling.
    std::vector<TZoneTexte*> zones =
        foundObjects<TZoneTexte>(foundTexts(document_, textKeys::textZones, request_.folios));
    sortByFolio(zones);
    for (TZoneTexte* zone : zones) {
        // `front` below needs a line.
        if (zone->Line.isEmpty())
            continue;
        const QString position = PositionPoint(document_, zone->Pos, zone->Folio, positionFormat);
        journal().Texte(position + " - " + zone->Line.front(), clBlack, fsBold);
        lines(zone->Line,
              {.word = word,
               .workbookWord = word,
               .position = position,
               .folio = zone->Folio,
               .successLabel = word + ": ",
               .failureLabel = word + " "},
              word);
        step();
    }
}

void Run::tables()
{
    subtitle(tr("Eléments à traduire"), tr("Tableau"));
    // Tables are found through the lines of their cells, so a table without any line does not
    // appear, neither here nor in the count.
    std::vector<TTableau*> tables =
        foundObjects<TTableau>(foundTexts(document_, textKeys::tables, request_.folios));
    sortByFolio(tables);
    const QString rule(tableRuleLength, '=');
    for (TTableau* table : tables) {
        const QString description = table->TexteInfo(tableInfoCode);
        journal().Texte(rule);
        journal().Texte(folioPlace(table->Folio) + ": " + description, clBlack, fsBold);
        journal().Texte(rule);
        // The walk does not visit titles, so the title is translated here, ahead of the cells.
        translator_.translateInPlace(table->Titre.Text.Text[0],
                                     {.word = tr("Tableau"),
                                      .workbookWord = tr("Tableau"),
                                      .name = description,
                                      .position = folioPlace(table->Folio),
                                      .folio = table->Folio,
                                      .successLabel = tr("Titre: "),
                                      .failureLabel = tr("Titre ")});
        const QString word = tr("Case");
        for (TCase& cell : table->ListCase) {
            if (cell.IsVide())
                continue;
            const QString position = cell.TexteInfoPosition(tableInfoCode);
            journal().Texte(word + " " + position + " - " + cell.ZText.Line.front(), clBlack,
                            fsBold);
            lines(cell.ZText.Line,
                  {.word = word,
                   .workbookWord = word,
                   .position = position,
                   .folio = table->Folio,
                   .failureLabel = word + " "},
                  word);
        }
        // One step for the whole table, as the count takes tables and not cells.
        step();
    }
}

void Run::folioNames()
{
    subtitle(tr("Folio"), tr("Nom du folio "));
    // Folio names are not a kind of the text walk, so the folios are gone through directly, in
    // document order.
    for (int index = 0; index < document_.folioCount(); ++index) {
        if (!request_.folios.contains(index))
            continue;
        QString& name = document_.folio(index).Nom;
        journal().Texte(TexteFolioPublic(document_, index) + ": " + name, clBlack, fsBold);
        translator_.translateInPlace(name, {.word = tr("Folio"),
                                            .workbookWord = tr("Folio"),
                                            .name = name,
                                            .position = folioPlace(index),
                                            .folio = index,
                                            .successLabel = tr("Texte: "),
                                            .failureLabel = tr("Folio ")});
        step();
    }
}

// Counts texts, for the kinds where each text is a step of its own.
int foundCount(const FolioDocument& document, const QString& key, const TSetFolio& folios)
{
    int count = 0;
    readTexts(document, {key}, &folios, [&](const PlacedText&) { ++count; });
    return count;
}

// Counts objects, for the kinds where an object is one step however many texts it holds.
template <typename Object>
int objectCount(const FolioDocument& document, const QString& key, const TSetFolio& folios)
{
    // `foundTexts` asks for a writable document, but nothing is written through its pointers here.
    auto& writable = const_cast<FolioDocument&>(document);
    return int(foundObjects<Object>(foundTexts(writable, key, folios)).size());
}

void untranslatableList(const TranslationOutcome& outcome)
{
    Journal& report = journal();
    report.SousTitre(tr("Liste des mots non traduisibles"),
                     "( " + QString::number(outcome.ListMNT.size()) + " )");
    for (const TMotNonTraduit& word : outcome.ListMNT) {
        report.Texte(folioPlace(word.Folio) + " / " + word.Position + " / " + word.TypeObjet +
                     " / " + word.MotFR + " / " + word.Nom + " / ");
    }
}

} // namespace

bool TranslationChoice::anySymbolBox() const
{
    // `fields` holds plain flags, so the identity test asks whether one of them is set.
    return std::ranges::any_of(fields, std::identity{}) || makerName || makerRef1 || makerRef2 ||
           comment;
}

bool TranslationChoice::anyBox() const
{
    // `filterUntranslatable`, `zonesByLine` and `ignoreFieldTexts` are left out: they shape a run
    // but choose nothing to translate.
    return anySymbolBox() || texts || textZones || !ownKinds.isEmpty() || tables || folioNames ||
           titleBlocks;
}

int translatedElementCount(const FolioDocument& document, const TranslationRequest& request)
{
    const TranslationChoice& choice = request.choice;
    const TSetFolio& folios = request.folios;
    int count = 0;
    if (choice.anySymbolBox())
        count += objectCount<TSymbole>(document, textKeys::symbols, folios);
    if (choice.texts)
        count += foundCount(document, textKeys::texts, folios);
    if (choice.textZones)
        count += objectCount<TZoneTexte>(document, textKeys::textZones, folios);
    for (const QString& key : choice.ownKinds)
        count += foundCount(document, key, folios);
    if (choice.tables)
        count += objectCount<TTableau>(document, textKeys::tables, folios);
    int chosenFolios = 0;
    // Goes through the document's folios and not the set, so a number in the set beyond the last
    // folio adds nothing.
    for (int index = 0; index < document.folioCount(); ++index)
        chosenFolios += folios.contains(index) ? 1 : 0;
    if (choice.folioNames)
        count += chosenFolios;
    if (choice.titleBlocks)
        count += foundCount(document, textKeys::titleBlockTexts, folios);
    return count;
}

// Adds to `outcome` without clearing it first.
void LancerTraductionTextes(FolioDocument& document, const TranslationRequest& request,
                            TranslationOutcome& outcome)
{
    const TranslationChoice& choice = request.choice;
    Run run(document, request, outcome);
    if (choice.anySymbolBox())
        run.symbols();
    if (choice.texts) {
        subtitle(tr("Eléments à traduire"), tr("Texte"));
        run.placedTexts(textKeys::texts, tr("Texte"), true);
    }
    if (choice.textZones)
        run.textZones();
    // The request's list sets the order and gives the word for the reports; the choice only says
    // which of its kinds are taken.
    for (const TranslatedKind& kind : request.ownKinds) {
        if (choice.ownKinds.contains(kind.key)) {
            subtitle(tr("Eléments à traduire"), kind.word);
            run.placedTexts(kind.key, kind.word, false);
        }
    }
    if (choice.tables)
        run.tables();
    if (choice.folioNames)
        run.folioNames();
    if (choice.titleBlocks) {
        subtitle(tr("Folio"), tr("Cartouche ( texte )"));
        // The field test is off, so `ignoreFieldTexts` does not hold back texts of the title
        // block.
        run.placedTexts(textKeys::titleBlockTexts, tr("Texte"), false);
    }
    // Comes last because each kind above may add to the list.
    if (choice.filterUntranslatable)
        untranslatableList(outcome);
}

} // namespace quimbel
