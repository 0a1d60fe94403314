#pragma once
// The shared dialog kit.
