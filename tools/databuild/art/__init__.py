"""The art language: pictures, frame animations, skeletons and sprite sheets."""
