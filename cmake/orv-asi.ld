/* Orv.asi's whole layout, in place of ld's default script: each output section is padded to the
   512-byte file alignment, so the plug-in has as few as Windows needs. .rdata takes the constants,
   the unwind data (found through .pdata, which stays, as the exception directory must), the empty
   export directory (the file has no export directory at all) and the import tables. The loader finds
   the imports through the data directories, which ld sets from the symbols .idata$2 to .idata$6 below
   (as offsets from the image base), and it lifts the protection of the import address table while it
   binds it. No constructor lists: nothing would run them. */
SECTIONS
{
  . = SIZEOF_HEADERS;
  . = ALIGN(__section_alignment__);
  .text __image_base__ + (__section_alignment__ < 0x1000 ? . : __section_alignment__) :
  {
    *(.text)
    *(SORT(.text$*))
    *(.text.*)
  }
  .data BLOCK(__section_alignment__) : { *(.data) *(.data2) *(SORT(.data$*)) }
  .rdata BLOCK(__section_alignment__) :
  {
    *(.rdata)
    *(SORT(.rdata$*))
    KEEP(*(.xdata*))
    *(.edata)
    /* The import directory, a descriptor for each library, then an empty one that ends the list. */
    . = ALIGN(4);
    ".idata$2" = ABSOLUTE(. - __image_base__);
    KEEP(SORT(*)(.idata$2))
    KEEP(SORT(*)(.idata$3))
    LONG(0); LONG(0); LONG(0); LONG(0); LONG(0);
    /* The names looked up, then the import address table the loader fills in, in the same order. */
    . = ALIGN(8);
    ".idata$4" = ABSOLUTE(. - __image_base__);
    KEEP(SORT(*)(.idata$4))
    ".idata$5" = ABSOLUTE(. - __image_base__);
    SORT(*)(.idata$5)
    ".idata$6" = ABSOLUTE(. - __image_base__);
    KEEP(SORT(*)(.idata$6))
    KEEP(SORT(*)(.idata$7))
  }
  .pdata BLOCK(__section_alignment__) : { KEEP(*(.pdata*)) }
  .bss BLOCK(__section_alignment__) : { *(.bss) *(COMMON) }
  .rsrc BLOCK(__section_alignment__) : SUBALIGN(4) { KEEP(*(.rsrc)) KEEP(*(.rsrc$*)) }
  .reloc BLOCK(__section_alignment__) : { *(.reloc) }
  /DISCARD/ : { *(.debug$S) *(.debug$T) *(.debug$F) *(.drectve) *(.note.GNU-stack) *(.gnu.lto_*) }
}
