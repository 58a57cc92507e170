/*
 * Writes and reads the rails, ducts and reserved zones of a cabinet, the first two through
 * templates whose lines carry a scale beside the object, the zones as plain lines.
 */
#include "core/model/cabinet/file/cabinet_sections.h"

namespace quimbel {

namespace {

template <typename Object>
void writeScaled(SectionWriter& out, QStringView key, const TListObjetAF<Object>& list,
                 const ScaleOfFolio& scale)
{
    if (list.empty())
        return;
    out.head(key);
    out.each(list, [&](DocumentWriter& writer, const Object& object, int) {
        // The scale is asked for object by object, since one list can hold objects of several
        // folios.
        writer.line(ScaledLine<const Object>{object, scale(object.Folio)});
    });
}

template <typename Object>
void readScaled(SectionReader& in, QStringView key, const QString& action,
                TListObjetAF<Object>& list)
{
    in.lines(key, action, list, [](LineReader& line) {
        Object object;
        // Only the object is returned, so a scale read from the line is dropped with the record.
        ScaledLine<Object> record{object};
        line(record);
        return object;
    });
}

} // namespace

void writeCabinetObjects(SectionWriter& out, const TArmoire& cabinet, const ScaleOfFolio& scale)
{
    writeScaled(out, u"#Rail", cabinet.ListR, scale);
    writeScaled(out, u"#Goulotte", cabinet.ListG, scale);
    out.lines(u"#ZoneReserve", cabinet.ListZr);
}

void readCabinetObjects(SectionReader& in, TArmoire& cabinet)
{
    readScaled(in, u"#Rail", tr("Rail"), cabinet.ListR);
    readScaled(in, u"#Goulotte", tr("Goulotte"), cabinet.ListG);
    in.lines(u"#ZoneReserve", tr("Zone de réserve"), cabinet.ListZr);
}

} // namespace quimbel
