// The source of the layer-check DLLs (cmake/Couches.cmake): what is checked
// is that their link finds every symbol of the layer's objects below it.
extern "C" int figuresVerificationCouche() { return 0; }
