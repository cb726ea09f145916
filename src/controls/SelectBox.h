#pragma once

/// The fixed height of the select box and the folder-select box.
constexpr int kSelectBoxHeight = 32;
