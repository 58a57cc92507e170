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

function* recordsOf(dxf) {
    const lines = dxf.split('\r\n');
    let record;
    for (let i = 0; i + 1 < lines.length; i += 2) {
        const code = Number(lines[i]);
        if (code === 0) {
            if (record)
                yield record;
            record = { type: lines[i + 1], groups: [] };
        } else {
            record.groups.push({ code, value: lines[i + 1] });
        }
    }
}

export function restoreLostFields(document, dxf) {
    for (const { type, groups } of recordsOf(dxf)) {
        if (!Object.hasOwn(restorers, type))
            continue;
        const values = (code) => groups.filter((group) => group.code === code).map((group) => group.value);
        const object = document.getCadObject(parseInt(values(5)[0], 16));
        if (object)
            restorers[type](object, values);
    }
}
