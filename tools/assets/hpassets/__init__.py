"""Helpers of the asset build: font metrics, SVG writing, PNG reading and a small synthesiser."""
