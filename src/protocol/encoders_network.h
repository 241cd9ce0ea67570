#pragma once

#include "commandbuffer.h"

// Network settings of the control card (first port, and its second port in
// the colon forms) and of the preview card (the "HS" commands). Addresses
// are four decimal numbers joined by "."; the control card's hardware
// address six decimal numbers, the preview card's six two-digit hex bytes.

int FormatGetQueryNET(CommandBuffer &buffer);    // "<^NET>"
int FormatGetQuerySPORT(CommandBuffer &buffer);  // "<^SPORT>"
int FormatGetQuerySIPR(CommandBuffer &buffer);   // "<^SIPR>"
int FormatGetQuerySUBR(CommandBuffer &buffer);   // "<^SUBR>"
int FormatGetQueryGAR(CommandBuffer &buffer);    // "<^GAR>"
int FormatGetQuerySHAR(CommandBuffer &buffer);   // "<^SHAR>"
int FormatSPORT(CommandBuffer &buffer, uint port);                       // "<#SPORT%1>"
int FormatSIPR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);   // "<#SIPR%1.%2.%3.%4>"
int FormatSUBR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);   // "<#SUBR%1.%2.%3.%4>"
int FormatGAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);    // "<#GAR%1.%2.%3.%4>"
int FormatSIPRColon(CommandBuffer &buffer, uint a, uint b, uint c, uint d); // "<#SIPR:%1.%2.%3.%4>"
int FormatSUBRColon(CommandBuffer &buffer, uint a, uint b, uint c, uint d); // "<#SUBR:%1.%2.%3.%4>"
int FormatGARColon(CommandBuffer &buffer, uint a, uint b, uint c, uint d);  // "<#GAR:%1.%2.%3.%4>"
// "<#SHAR%1.%2.%3.%4.%5.%6>" and "<#SHAR:…>": these two write their text
// themselves, at once, through the gateway's sendString (raw, unflushed;
// nothing without a link); the buffer stays untouched. Then the echo; the
// result is the text's length.
int FormatSHAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d, uint e, uint f);
int FormatSHARColon(CommandBuffer &buffer, uint a, uint b, uint c, uint d, uint e, uint f);
int FormatNETDEFAULT(CommandBuffer &buffer);     // "<#NETDEFAULT>" + zero byte

int FormatGetQueryViewIP(CommandBuffer &buffer);   // "<^ViewIP>"
int FormatGetQueryHSSPORT(CommandBuffer &buffer);  // "<^HSSPORT>"
int FormatGetQueryHSSUBR(CommandBuffer &buffer);   // "<^HSSUBR>"
int FormatGetQueryHSGAR(CommandBuffer &buffer);    // "<^HSGAR>"
int FormatGetQueryHSSHAR(CommandBuffer &buffer);   // "<^HSSHAR>"
int FormatHSSPORT(CommandBuffer &buffer, uint port);                       // "<#HSSPORT%1>"
int FormatHSSIPR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);   // "<#HSSIPR%1.%2.%3.%4>"
int FormatHSSUBR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);   // "<#HSSUBR%1.%2.%3.%4>"
int FormatHSGAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);    // "<#HSGAR%1.%2.%3.%4>"
// "<#HSSHAR%02X.%02X.%02X.%02X.%02X.%02X>". A value above 255 is no byte of
// a hardware address: the command is refused (nothing stored, length 0).
int FormatHSSHAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d, uint e, uint f);
int FormatHSNETDEFAULT(CommandBuffer &buffer);   // "<#HSNETDEFAULT>" + zero byte
