// The .akn archive format (to be written).
