#pragma once

// Names the console writes into the device's fixed name fields ("<#InputMsg",
// "<#OutputMsg", "<#JZPlan", "<#PJPlan"): the name's UTF-8 bytes padded with
// zero bytes to 40. Which names may go there at all (characters, blank
// names) is checked where they are typed (DeviceNameCheck).
namespace DeviceNames {

constexpr int FieldBytes = 40;

} // namespace DeviceNames
