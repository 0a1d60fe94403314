#pragma once
// A file of the same path in the colouring book, which its search order would take in place of the shared one.
