// Gives back to a document what the library's DXF reader leaves out.
import { XY, XYZ } from '@node-projects/acad-ts';

const restorers = {
    IMAGE(image, values) {
        const number = (code) => Number(values(code)[0]);
        image.insertPoint = new XYZ(number(10), number(20), 0);
        image.uVector = new XYZ(number(11), number(21), 0);
        image.vVector = new XYZ(number(12), number(22), 0);
        image.size = new XY(number(13), number(23));
        image.flags = number(70);
    },
    LTYPE(lineType) {
        lineType.alignment = 'A';
    },
};

// The lines one by one: a copy of the whole file as a list of lines would cost more than the
// file itself.
function* linesOf(text) {
    let start = 0;
    for (let end = text.indexOf('\r\n'); end >= 0; end = text.indexOf('\r\n', start)) {
        yield text.slice(start, end);
        start = end + 2;
    }
    yield text.slice(start);
}

// The records of the types that have a restorer, with their groups; the others are skipped.
function* recordsOf(dxf) {
    const lines = linesOf(dxf);
    let record = null;
    for (let code = lines.next(); !code.done; code = lines.next()) {
        const value = lines.next();
        if (value.done)
            break;
        if (Number(code.value) !== 0) {
            record?.groups.push({ code: Number(code.value), value: value.value });
            continue;
        }
        if (record)
            yield record;
        record = Object.hasOwn(restorers, value.value) ? { type: value.value, groups: [] } : null;
    }
    if (record)
        yield record;
}

export function restoreLostFields(document, dxf) {
    for (const { type, groups } of recordsOf(dxf)) {
        const values = (code) => groups.filter((group) => group.code === code).map((group) => group.value);
        const object = document.getCadObject(parseInt(values(5)[0], 16));
        if (object)
            restorers[type](object, values);
    }
}
