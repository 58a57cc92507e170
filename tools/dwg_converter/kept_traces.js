// Keeps a trace a trace. The library's DXF reader takes a TRACE for a SOLID, as the two share their
// fields, and the DWG then holds a filled solid where the drawing had a trace, which an import would
// read as one more filled outline.
import { DxfFileToken, DxfSectionReaderBase, ObjectType, Solid } from '@node-projects/acad-ts';
import { replaceMethod, requireMembers } from './patching.js';

class Trace extends Solid {
    get objectName() {
        return DxfFileToken.entityTrace;
    }

    get objectType() {
        return ObjectType.TRACE;
    }
}

export function keepTraces() {
    requireMembers(DxfFileToken, ['entityTrace']);
    requireMembers(ObjectType, ['TRACE']);
    const prototype = DxfSectionReaderBase.prototype;
    const readEntity = prototype.readEntity;
    replaceMethod(prototype, 'readEntity', function () {
        const isTrace = this._reader?.valueAsString === DxfFileToken.entityTrace;
        const template = readEntity.call(this);
        if (isTrace && template?.cadObject instanceof Solid)
            Object.setPrototypeOf(template.cadObject, Trace.prototype);
        return template;
    });
}
