#pragma once

#include "commandbuffer.h"

// Picture adjustment, colour space and input mode commands. The bare
// adjustment commands ("Bright%1.", "HPosUp.", …) act on the port last
// selected with "SetVGAIn%1." or "SetVGAOut%1.".

int FormatVedioSetIn(CommandBuffer &buffer, uint v1, uint v2, uint v3, uint v4, uint v5, uint v6, uint v7,
                     uint v8);                                    // "<#VedioSetIn%1,…,%8>"
int FormatVedioGetIn(CommandBuffer &buffer, uint port);           // "<#VedioGetIn%1>"
int FormatVedioSetOut(CommandBuffer &buffer, uint v1, uint v2, uint v3, uint v4, uint v5, uint v6, uint v7,
                      uint v8);                                   // "<#VedioSetOut%1,…,%8>"
int FormatVedioGetOut(CommandBuffer &buffer, uint port);          // "<#VedioGetOut%1>"
int FormatSetVGAIn(CommandBuffer &buffer, uint port);             // "SetVGAIn%1."
int FormatSetVGAOut(CommandBuffer &buffer, uint port);            // "SetVGAOut%1."
int FormatBright(CommandBuffer &buffer, uint value);              // "Bright%1."
int FormatContrast(CommandBuffer &buffer, uint value);            // "Contrast%1."
int FormatSaturation(CommandBuffer &buffer, uint value);          // "Saturation%1."
int FormatSharp(CommandBuffer &buffer, uint value);               // "Sharp%1."
int FormatRed(CommandBuffer &buffer, uint value);                 // "Red%1."
int FormatGreen(CommandBuffer &buffer, uint value);               // "Green%1."
int FormatBlue(CommandBuffer &buffer, uint value);                // "Blue%1."
int FormatAutoConfig(CommandBuffer &buffer);                      // "AutoConfig."
int FormatHPosUp(CommandBuffer &buffer);                          // "HPosUp."
int FormatHPosDown(CommandBuffer &buffer);                        // "HPosDown."
int FormatVPosUp(CommandBuffer &buffer);                          // "VPosUp."
int FormatVPosDown(CommandBuffer &buffer);                        // "VPosDown."
int FormatPosReset(CommandBuffer &buffer);                        // "PosReset."
int FormatHSizeUp(CommandBuffer &buffer);                         // "HSizeUp."
int FormatHSizeDown(CommandBuffer &buffer);                       // "HSizeDown."
int FormatVSizeUp(CommandBuffer &buffer);                         // "VSizeUp."
int FormatVSizeDown(CommandBuffer &buffer);                       // "VSizeDown."
// Colour space codes: 0 RGB, 1 YCbCr422, 2 YCbCr444, 3 YCbCr420, 255 automatic.
int FormatColorSpace(CommandBuffer &buffer, int port, int code);  // "<#ColorSpace%1,%2>"
int FormatGetQueryColorSpace(CommandBuffer &buffer, int port);    // "<^ColorSpace%1>"
// Input mode codes: 0 compatible mode 1, 1 compatible with 4k60 (mode 2).
int FormatInputMode(CommandBuffer &buffer, int port, int code);   // "<#InputMode%1,%2>"
int FormatGetQueryInputMode(CommandBuffer &buffer, int port);     // "<^InputMode%1>"
