#pragma once

#include "core/model/schematic/schematic.h"
#include "support/model/sample_symbols.h"

namespace quimbel {

/// Draws a schematic for a test, in one expression:
///
///     TSchema schema = Sketch(2).coil("KM1", {4000, 4000}).on(1).contact("KM1", {4000, 4000});
///
/// Its folios are A4 landscape with four bands, numbered "01", "02"... and named "Folio 1"...
/// Columns A, B... and rows 1, 2... are 1300 wide from (1400, 1400). Objects are appended as they
/// are: no wire is cut, no junction placed and no symbol linked unless the test asks for it.
class Sketch {
public:
    explicit Sketch(int folioCount = 1);

    /// What follows is drawn on that folio, which is added if need be.
    Sketch& on(int folio);
    Sketch& named(const QString& folioName);

    Sketch& wire(TPoint from, TPoint to, const TCaracFil& type = {});
    /// A run of wires through the points.
    Sketch& wires(const std::vector<TPoint>& points, const TCaracFil& type = {});
    /// A cable or bus line.
    Sketch& bus(TPoint from, TPoint to);
    Sketch& junction(TPoint at);
    Sketch& number(const QString& text, TPoint at);
    /// From the present folio, with automatic texts; it leaves and arrives heading right.
    Sketch& reference(TPoint from, int toFolio, TPoint to);
    Sketch& entry(const QString& text, TPoint onWire, TPoint onBus);
    /// A cable definition across the wires, its cores not yet placed.
    Sketch& cable(const QString& designator, TPoint from, TPoint to, const QString& notation = {});

    /// See sample_symbols.h.
    Sketch& coil(const QString& name, TPoint top);
    Sketch& contact(const QString& name, TPoint top, TPosRefCroise rest = TPosRefCroise::pNO);
    Sketch& terminal(const QString& name, TPoint top);
    Sketch& device(const QString& name, TPoint firstPin, TPoint secondPin);
    /// Makes the first symbol of that name the master of all the others, so far.
    Sketch& link(const QString& name);

    Sketch& text(const QString& shown, TPoint at);
    Sketch& line(TPoint from, TPoint to);
    Sketch& rectangle(TPoint corner1, TPoint corner2);

    /// Any other placed object, put on the present folio.
    template <typename Object>
    Sketch& add(Object object)
    {
        object.remapFolios([this](int) { return folio_; });
        for (AnyFolioList* list : schema_.folioLists()) {
            if (auto* own = dynamic_cast<TListObjetAF<Object>*>(list))
                own->push_back(object);
        }
        return *this;
    }

    TSchema& schema() { return schema_; }
    const TSchema& schema() const { return schema_; }
    TSchema* operator->() { return &schema_; }
    operator TSchema() const { return schema_; }

private:
    TSchema schema_;
    int folio_ = 0;
};

} // namespace quimbel
