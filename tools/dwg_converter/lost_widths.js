// Gives back the widths of light polylines, which the DWG library's DXF output leaves out although
// the DWG holds them: a polyline that tapers is how many drawings fill an arrowhead.
import { DwgReader } from '@node-projects/acad-ts';

function widthsOf(document, handle) {
    const polyline = document.getCadObject(parseInt(handle, 16));
    const vertices = polyline?.vertices ?? [];
    const tapers = vertices.some((vertex) => vertex.startWidth || vertex.endWidth);
    return tapers ? vertices.map((vertex) => [vertex.startWidth ?? 0, vertex.endWidth ?? 0]) : null;
}

function readDocument(dwg) {
    try {
        return DwgReader.readFromStream(new Uint8Array(dwg));
    } catch {
        return null; // A file that this reader cannot read keeps the polylines as they came.
    }
}

export function restoreLostWidths(dxf, dwg) {
    const document = readDocument(dwg);
    if (!document)
        return dxf;
    const lines = dxf.split('\r\n');
    const restored = [];
    let type = '';
    let widths = null;
    let vertex = 0;
    for (let i = 0; i + 1 < lines.length; i += 2) {
        const code = Number(lines[i]);
        restored.push(lines[i], lines[i + 1]);
        if (code === 0) {
            type = lines[i + 1].trim();
            widths = null;
        } else if (code === 5 && type === 'LWPOLYLINE') {
            widths = widthsOf(document, lines[i + 1].trim());
            vertex = 0;
        } else if (code === 20 && widths && vertex < widths.length) {
            const [start, end] = widths[vertex++];
            restored.push(' 40', String(start), ' 41', String(end));
        }
    }
    if (lines.length % 2)
        restored.push(lines[lines.length - 1]);
    return restored.join('\r\n');
}
