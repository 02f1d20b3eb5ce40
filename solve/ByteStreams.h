#pragma once

// Makes the standard streams carry bytes as they are on every platform. Windows' C library would
// otherwise turn each line end written into CR LF and end the input at a Ctrl+Z, so that the
// same lines would give other bytes there; a CR LF read stays accepted as a line end.
void useByteStreams();
