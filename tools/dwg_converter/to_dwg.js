// From a 2018 text DXF file, as Quimbel writes it, to DWG.
import { Color, DwgWriter, DxfMap, DxfReader, Insert } from '@node-projects/acad-ts';
import { writeBlockHeadersInLinearTime } from './block_header.js';
import { keepTraces } from './kept_traces.js';
import { restoreLostFields } from './lost_fields.js';
import { replaceMethod, requireMembers } from './patching.js';
import { moveTableReferencesInConstantTime } from './table_references.js';

// The reader's maps lack the fields that attributes and their definitions share, such as the tag.
const createMap = DxfMap.create;
replaceMethod(DxfMap, 'create', (type, name) => {
    const map = createMap(type, name);
    for (const subclass of ['AcDbAttribute', 'AcDbAttributeDefinition']) {
        if (map.subClasses.has(subclass))
            DxfMap.addClassProperties(map.subClasses.get(subclass), 'AttributeBase');
    }
    return map;
}, ['addClassProperties']);

writeBlockHeadersInLinearTime();
keepTraces();
moveTableReferencesInConstantTime();

// A file's attributes are already where they belong.
replaceMethod(Insert.prototype, 'applyAttributeTransform', () => {});

// The writer stores these two components in each other's place.
requireMembers(Color.prototype, ['r', 'b', 'getRgb']);
Object.defineProperties(Color.prototype, {
    r: { get() { return this.getRgb()[2]; } },
    b: { get() { return this.getRgb()[0]; } },
});

// The reader goes by the declared code page, though 2018 files are always in UTF-8.
function declaredAsUtf8(dxf) {
    const declared = 'ANSI_1252';
    const at = dxf.indexOf(declared);
    return Buffer.concat([dxf.subarray(0, at), Buffer.from('utf-8'), dxf.subarray(at + declared.length)]);
}

// A view of the same bytes: the reader needs no copy of its own of a file of many megabytes.
function bytesOf(buffer) {
    return new Uint8Array(buffer.buffer, buffer.byteOffset, buffer.length);
}

export function convert(dxf) {
    const document = DxfReader.readFromStream(bytesOf(declaredAsUtf8(dxf)));
    document.header.codePage = 'ANSI_1252';
    restoreLostFields(document, dxf.toString());
    return DwgWriter.writeToBuffer(document);
}
